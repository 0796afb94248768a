#pragma once

#include <filesystem>
#include <stdexcept>

#include "platform/host/preferences.h"

// The save file's format: one SQLite table of keys and values.
namespace pelvaro {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const char* message, bool busy) : std::runtime_error(message), busy_(busy) {}

    // Another program holds the file. That says nothing against the file itself.
    bool isBusy() const { return busy_; }

private:
    bool busy_;
};

// Both throw when they fail. A write is one transaction, and makes the file if there is none.
PreferenceValues readPreferenceTable(const std::filesystem::path& file);
void writePreferenceTable(const std::filesystem::path& file, const PreferenceChanges& changes);

}  // namespace pelvaro
