/*
 * Checks that a player's profile survives between preferences and memory, and that bad counts are
 * repaired on the way. Both tests go through loadOrCreateProfile, which returns true when it had
 * to create the profile and false when it found one.
 */
#include "content/player_info.h"

#include <gmock/gmock.h>

#include <climits>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/host/preferences.h"

namespace pelvaro {
namespace {

TEST(Profile, IsCreatedOnceAndThenLoadedAsStored) {
    Preferences preferences;
    Random random;
    PlayerInfo player;
    EXPECT_TRUE(loadOrCreateProfile(player, preferences, random, Log()));
    EXPECT_THAT(player.name, testing::MatchesRegex("User[5-8][0-9]{4}"));
    EXPECT_EQ(preferences.getInt("coins"), 1000);
    EXPECT_EQ(preferences.getInt("energy"), 25);
    EXPECT_EQ(preferences.getInt("tokens"), 5);

    const std::string name = player.name;
    player.speedUps = 3;
    player.prevLevelExp = 50;
    // Only the listed members are written. The 50 in prevLevelExp is not among them, so the next
    // load brings back 0.
    storeProfile(preferences, player, {&PlayerInfo::speedUps});
    // A stored 2 does not count as true.
    preferences.setInt("unlimitedEnergy", 2);
    EXPECT_FALSE(loadOrCreateProfile(player, preferences, random, Log()));
    EXPECT_EQ(player.name, name);
    EXPECT_EQ(player.speedUps, 3);
    EXPECT_EQ(player.prevLevelExp, 0);
    EXPECT_FALSE(player.unlimitedEnergy);
}

TEST(Profile, CountsBeyondTheirBoundsAreRepairedAndLogged) {
    Preferences preferences;
    Random random;
    PlayerInfo player;
    // Creates the profile first, so that each call in the loop loads one.
    loadOrCreateProfile(player, preferences, random, Log());
    const std::vector<std::tuple<std::string, int, int>> cases{
        {"level", INT_MAX, kHighestLevel},
        {"level", 0, 1},
        {"coins", INT_MAX, kMostOfACount},
        {"coins", -5, 0},
        {"energy", INT_MIN, 0},
        {"energy", kEnergyNotLoaded, 0},
        {"energy", 40, kFullEnergy},
        {"energy", kFullEnergy, kFullEnergy},
        {"prevLevelExp", INT_MIN, 0},
        {"tokens", 12, 12},
    };
    // A repair is written back to the preferences, so each case starts with the other counts
    // within bounds. The single log line then belongs to the count under test, and a value within
    // bounds, such as 12 tokens, logs nothing.
    for (const auto& [key, stored, loaded] : cases) {
        SCOPED_TRACE(key + " " + std::to_string(stored));
        std::vector<std::string> lines;
        preferences.setInt(key, stored);
        loadOrCreateProfile(player, preferences, random,
                            Log([&lines](std::string_view line) { lines.emplace_back(line); }));
        EXPECT_EQ(preferences.getInt(key), loaded);
        EXPECT_EQ(lines.size(), stored == loaded ? 0U : 1U);
    }
    EXPECT_EQ(player.tokens, 12);
}

}  // namespace
}  // namespace pelvaro
