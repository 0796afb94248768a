#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/player.h"

namespace pelvaro {

// Who plays a soaked game, and what stands in the save file before it is launched.
struct Setting {
    Habits habits;
    int level = 1;
    int coins = 0;
    int energy = 0;
    std::array<int, 6> items{};  // in the order of Item: remove, stop, slow, token, turbo, shortcut
    std::string language;
    bool veteran = false;  // past the first match and its hints
    int monkeys = 0;       // stretches of the monkey
};

// What may be fixed in place of a draw.
struct SettingChoice {
    std::optional<Skill> skill;
    std::optional<int> level;
    bool monkey = true;
};

Setting drawSetting(std::uint64_t seed, const SettingChoice& choice);

// The driver's commands that write the setting into the preferences.
std::vector<std::string> preparations(const Setting& setting);

std::string describe(const Setting& setting);
std::string nameOf(Skill skill);
std::optional<Skill> skillNamed(std::string_view name);

}  // namespace pelvaro
