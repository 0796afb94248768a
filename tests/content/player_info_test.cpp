#include "content/player_info.h"

#include <gmock/gmock.h>

#include "platform/base/random.h"
#include "platform/host/preferences.h"

namespace pelvaro {
namespace {

TEST(Profile, IsCreatedOnceAndThenLoadedAsStored) {
    Preferences preferences;
    Random random;
    PlayerInfo player;
    EXPECT_TRUE(loadOrCreateProfile(player, preferences, random));
    EXPECT_THAT(player.name, testing::MatchesRegex("User[5-8][0-9]{4}"));
    EXPECT_EQ(preferences.getInt("coins"), 1000);
    EXPECT_EQ(preferences.getInt("energy"), 25);
    EXPECT_EQ(preferences.getInt("tokens"), 5);

    const std::string name = player.name;
    player.speedUps = 3;
    player.prevLevelExp = 50;
    storeProfile(preferences, player, {&PlayerInfo::speedUps});
    preferences.setInt("unlimitedEnergy", 2);
    EXPECT_FALSE(loadOrCreateProfile(player, preferences, random));
    EXPECT_EQ(player.name, name);
    EXPECT_EQ(player.speedUps, 3);
    EXPECT_EQ(player.prevLevelExp, 0);
    EXPECT_FALSE(player.unlimitedEnergy);
}

}  // namespace
}  // namespace pelvaro
