#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/log.h"

namespace pelvaro {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
// A key without a value was deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

// Where preferences last beyond the run.
class PreferenceFile {
public:
    virtual ~PreferenceFile() = default;

    virtual PreferenceValues read() = 0;
    // Takes the changes over, to write all of them or none. It returns at once, and keeps trying if it fails.
    virtual void write(PreferenceChanges changes) = 0;
};

// Integers and texts under text keys. A key that is missing, or holds the other type, reads as 0 or empty.
class Preferences {
public:
    // Without a file the values last as long as this object. A value of the other type is logged, once.
    explicit Preferences(PreferenceFile* file = nullptr, const Log* log = nullptr);

    bool has(std::string_view key) const { return values_.contains(key); }
    int getInt(std::string_view key) const;
    std::string getString(std::string_view key) const;
    const PreferenceValues& values() const { return values_; }

    void setInt(std::string_view key, int value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void remove(std::string_view key);
    void removeAll();

    // Hands what has changed since the last save to the file.
    void save();

private:
    template <class Value>
    Value get(std::string_view key) const;
    void set(std::string_view key, PreferenceValue value);

    PreferenceFile* file_;
    const Log* log_;
    mutable std::set<std::string, std::less<>> mistyped_;  // the keys logged for it
    PreferenceValues values_;
    PreferenceChanges unsaved_;
};

// The stored integer, brought within the bounds. One beyond them is logged, and stored as repaired.
int storedWithin(Preferences& preferences, std::string_view key, int lowest, int highest, const Log& log);

}  // namespace pelvaro
