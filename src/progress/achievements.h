#pragma once

#include <array>

namespace pelvaro {

class Log;
class Preferences;

// The counters, by their place in the stored list. The first sixteen have a tile in the menu.
enum class Achievement {
    FirstWin,
    Level2,
    Level4,
    Level7,
    SlotPrizes,
    SlowsUsed,
    HelpsUsed,
    ShortcutsTaken,
    UnaidedWin,
    AnswersInARow,
    Distance,
    QuickWin,
    SocialLogin,
    FiveWins,
    TwentyWins,
    NeverRaised,
    SpareLevel,
    SecondSpareLevel,
};

inline constexpr int kAchievementTiles = static_cast<int>(Achievement::NeverRaised) + 1;
inline constexpr int kAchievementCounters = static_cast<int>(Achievement::SecondSpareLevel) + 1;
static_assert(kAchievementTiles == 16);

class Achievements {
public:
    int& operator[](Achievement counter) { return counters_.at(static_cast<std::size_t>(counter)); }
    int operator[](Achievement counter) const { return counters_.at(static_cast<std::size_t>(counter)); }

    // The count at which a tile is completed.
    static int goal(Achievement tile);
    bool isCompleted(Achievement tile) const { return (*this)[tile] >= goal(tile); }

    // Sets a counter to its goal, and saves.
    void complete(Achievement tile, Preferences& preferences);
    // Adds to a counter that is still short of its goal, and saves when that is reached.
    void advance(Achievement tile, int amount, Preferences& preferences);
    void copyLevel(int level);

    bool isLoaded() const { return loaded_; }
    // Of a malformed list, the counters that can be read are kept. A missing or mended list is stored.
    void load(Preferences& preferences, const Log& log);
    void store(Preferences& preferences) const;
    // Stores the list, and saves the store.
    void save(Preferences& preferences) const;

private:
    std::array<int, kAchievementCounters> counters_{};
    bool loaded_ = false;
};

}  // namespace pelvaro
