#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/host/preferences.h"

namespace pelvaro {

// What a save file holds, as seen from outside the game.
struct SavedState {
    bool readable = false;
    std::string error;  // why it is not
    PreferenceValues values;
};

// Whether the game has begun to write a transaction that it has not committed.
bool isMidTransaction(const std::filesystem::path& file);
// Reads the last commit while the game stands still, from a copy, so that its locks do not matter.
SavedState readWhileStopped(const std::filesystem::path& file);
// Reads the file as the game does at launch, which rolls back half a commit.
SavedState readAfterKill(const std::filesystem::path& file);

// The keys whose values differ, with both values, for a message.
std::string difference(const SavedState& before, const SavedState& after);

}  // namespace pelvaro
