/*
 * Keeps the achievement counters and moves them between memory and one list of numbers in the
 * preferences. Progress short of a goal stays in memory until something stores the list, while
 * reaching a goal saves at once.
 */
#include "progress/achievements.h"

#include <algorithm>

#include "content/number_list.h"
#include "content/player_info.h"
#include "platform/base/log.h"
#include "platform/host/preferences.h"

namespace pelvaro {
namespace {

constexpr std::string_view kKey = "achievements";

}  // namespace

int Achievements::goal(Achievement tile) {
    // In the order of the enum: Level7 is at index 3 and needs 7. The two spare counters have no
    // goal, and at() throws for them, so complete() and advance() take tiles only.
    constexpr std::array<int, kAchievementTiles> kGoals{1, 2, 4,         7, 50, 5, 5,  5,
                                                        1, 5, 1'000'000, 1, 1,  5, 20, 1};
    return kGoals.at(static_cast<std::size_t>(tile));
}

void Achievements::complete(Achievement tile, Preferences& preferences) {
    (*this)[tile] = goal(tile);
    save(preferences);
}

void Achievements::advance(Achievement tile, int amount, Preferences& preferences) {
    if (isCompleted(tile)) return;
    (*this)[tile] += amount;
    // The sum may pass the goal: 999,990 + 25 leaves Distance at 1,000,015, completed and saved.
    if (isCompleted(tile)) save(preferences);
}

void Achievements::copyLevel(int level) {
    using enum Achievement;
    for (const Achievement counter : {Level2, Level4, Level7, SpareLevel, SecondSpareLevel})
        (*this)[counter] = level;
}

void Achievements::load(Preferences& preferences, const Log& log) {
    const std::vector<std::optional<int>> stored = splitNumbers(preferences.getString(kKey));
    bool isSound = stored.size() == counters_.size();
    for (std::size_t index = 0; index < counters_.size(); ++index) {
        const std::optional<int> count = index < stored.size() ? stored[index] : std::nullopt;
        // Counts are added to, so one near the largest int would wrap round.
        counters_[index] = std::clamp(count.value_or(0), 0, kMostOfACount);
        // Differs if the entry was missing, unreadable or out of range; a stored -4 becomes 0 and
        // makes the list unsound.
        isSound = isSound && count == counters_[index];
    }
    // A list that was never stored is no damage and gives no warning.
    if (preferences.has(kKey) && !isSound) log.warning("Repaired the stored \"achievements\"");
    loaded_ = true;
    store(preferences);
}

void Achievements::store(Preferences& preferences) const {
    preferences.setString(kKey, joinNumbers(counters_));
}

void Achievements::save(Preferences& preferences) const {
    store(preferences);
    preferences.save();
}

}  // namespace pelvaro
