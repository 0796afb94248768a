/*
 * Compares what a save file held before and after the game was killed. Both readers end in
 * readPreferenceTable; the one for a stopped game first copies the file and its journal aside, so
 * that the rollback happens in the copy and leaves the game's own files alone. A DatabaseError
 * comes back as a state that is not readable.
 */
#include "kills/snapshot.h"

#include <set>

#include "desktop/files/preference_table.h"
#include "scratch/scratch_folder.h"

namespace pelvaro {
namespace {

// Texts stand in quotes and numbers do not, so 5 and "5" look different in a message. A text of
// more than 40 bytes is cut there and ends in dots.
std::string shown(const PreferenceValues& values, const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end()) return "nothing";
    constexpr std::size_t kLongest = 40;
    return std::visit(
        [](const auto& value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
                return std::to_string(value);
            } else {
                return '"' + value.substr(0, kLongest) + (value.size() > kLongest ? "...\"" : "\"");
            }
        },
        found->second);
}

}  // namespace

bool isMidTransaction(const std::filesystem::path& file) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file.string() + "-journal", missing);
    // A journal that is absent or empty means that nothing is half written.
    return !missing && size > 0;
}

SavedState readWhileStopped(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return {.readable = true};
    // A copy has no lock on it, so half a commit in it is rolled back as the copy is opened.
    const ScratchFolder scratch;
    const std::filesystem::path copy = scratch.path() / file.filename();
    std::filesystem::copy_file(file, copy);
    std::error_code noJournal;
    // The journal has to bear the copy's name plus the suffix to be found. When there is none the
    // copying fails, which is ignored.
    std::filesystem::copy_file(file.string() + "-journal", copy.string() + "-journal", noJournal);

    return readAfterKill(copy);
}

SavedState readAfterKill(const std::filesystem::path& file) try {
    if (!std::filesystem::exists(file)) return {.readable = true};
    return {.readable = true, .values = readPreferenceTable(file)};
} catch (const DatabaseError& error) {
    return {.error = error.what()};
}

std::string difference(const SavedState& before, const SavedState& after) {
    std::set<std::string> keys;
    for (const auto& [key, value] : before.values) keys.insert(key);
    for (const auto& [key, value] : after.values) keys.insert(key);
    std::string text;
    for (const std::string& key : keys) {
        const auto was = before.values.find(key);
        const auto is = after.values.find(key);
        // A key that only one side has counts as a difference.
        const bool same = was != before.values.end() && is != after.values.end() && was->second == is->second;
        if (!same)
            text += " " + key + ": " + shown(before.values, key) + " then " + shown(after.values, key) + ";";
    }
    return text;
}

}  // namespace pelvaro
