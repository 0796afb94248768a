#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/scene/script.h"
#include "progress/progress.h"

namespace pelvaro {

class Animation;

// The menu or the match, as the rules that both run see it. It only refers to things, so it is cheap to copy
// into a sequence.
struct Venue {
    enum class Kind { Menu, Match };

    Venue(Script& controller, Progress& progress, Kind kind);

    Script& controller;  // runs the sequences and delayed calls
    World& world;
    Preferences& preferences;
    Progress& progress;
    PlayerInfo& player;
    Kind kind;

    bool isMatch() const { return kind == Kind::Match; }

    ObjectRef find(std::string_view path) const;
    Animation& animation(std::string_view path) const;
    // Only while the sound switch is on.
    void playSound(std::string_view name) const;

    // As setText does: an Arabic text is reversed here, once, and must not be reordered again.
    void showText(std::string_view path, std::string text) const;
    void showNumber(std::string_view path, int number) const { showText(path, std::to_string(number)); }
    // The balance, on every coin label of the scene.
    void showCoins() const;

    // `store({&PlayerInfo::coins})`. Neither saves the store.
    void store(std::initializer_list<ProfileCount> fields) const {
        storeProfile(preferences, player, fields);
    }
    void storeEnergyAndClock() const;
};

}  // namespace pelvaro
