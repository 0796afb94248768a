#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "soak/setting.h"

namespace pelvaro {

// How one seeded game went.
struct SoakOutcome {
    std::uint64_t seed = 0;
    Setting setting;
    std::optional<std::string> failure;
    std::vector<std::string> script;  // for pelvaro-drive --seed
    int matches = 0;                  // entered
    int wins = 0;
    std::int64_t frames = 0;  // run, over all of its launches
    std::string ending;       // what the game had come to: frame, scene and preferences
};

// Launches the game with the setting drawn from the seed, lets the player play until it has been in a match
// and back, and lets the monkey loose between its stretches. After the monkey the player must find its way to
// the menu. Any fault found ends the game.
SoakOutcome soakGame(const std::filesystem::path& assets, std::uint64_t seed, const SettingChoice& choice);

struct Replay {
    std::optional<std::string> failure;  // the message of the first answer that was not ok
    std::string ending;
};

// Plays the script on a fresh game of that seed, under the same watch, up to the first answer that is not ok.
Replay replay(const std::filesystem::path& assets, std::uint64_t seed,
              const std::vector<std::string>& script);

}  // namespace pelvaro
