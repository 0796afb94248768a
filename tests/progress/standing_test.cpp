/*
 * Checks how experience turns into levels, how achievement counters are stored and repaired, and
 * how the player's place in the ranking is worked out and drawn. The tests write values into the
 * player, the progress or the preferences, run one update, and read back both the objects and the
 * stored text. Several updates in a row share that state, so a later expectation builds on the
 * earlier ones. Damaged or extreme stored values are fed in to show what replaces them.
 */
#include <climits>

#include "progress/levels.h"
#include "venue_fixture.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using Standing = VenueTest;

TEST_F(Standing, EachLevelOfAMatchNeedsMoreThanTheLast) {
    // Having exactly the need is not enough: 50 is not due, 59 is, and 9 are carried over. The
    // need is spent before the level is raised, while the player still has the level it belongs
    // to.
    for (const int need : {50, 300, 600, 950}) {
        player.expiriance = need;
        EXPECT_FALSE(isLevelUpDue(player));
        player.expiriance = need + 9;
        EXPECT_TRUE(isLevelUpDue(player));
        spendLevelNeed(player);
        raiseLevel(progress);
        EXPECT_EQ(player.expiriance, 9);
    }
    progress.achievments.store(preferences);
    EXPECT_EQ(preferences.getString("achievements"), "0|5|5|5|0|0|0|0|0|0|0|0|0|0|0|0|5|5");
}

TEST_F(Standing, ReadableCountersOutliveADamagedList) {
    // The first list is too short and the second too long, and both have an unreadable second
    // field. That field and the absent ones become 0, and the surplus 7s are dropped.
    for (const char* stored : {"1|x|4", "1||4|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|7|7"}) {
        preferences.setString("achievements", stored);
        progress.achievments.load(preferences, log);
        EXPECT_EQ(preferences.getString("achievements"), "1|0|4|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    }
    // Below 0 no count can be, and near the largest int one would wrap round as it is added to.
    preferences.setString("achievements", "0|-3|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|2147483647");
    progress.achievments.load(preferences, log);
    EXPECT_EQ(preferences.getString("achievements"), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|100000000");
}

TEST_F(Standing, ACounterStopsOnceItHasPassedItsGoal) {
    progress.achievments[Achievement::Distance] = 999'990;
    // The first step goes from 999990 to 1000020, past the goal; the second adds nothing, or the
    // text would hold 1000050. The bars in the expected text make it match the whole field.
    for (int i = 0; i < 2; ++i) progress.achievments.advance(Achievement::Distance, 30, preferences);
    EXPECT_THAT(preferences.getString("achievements"), testing::HasSubstr("|1000020|"));
}

TEST_F(Standing, ThePositionFollowsTheLevel) {
    TopPlayers& top = progress.topPlayers;
    top.update(world(), 1);
    EXPECT_EQ(preferences.getString("prvi"), "Quillon^141|Sorvela^140|Orlesh^140|Zenna^140|Tlaxemori^139");
    top.update(world(), 39);
    const int drawn = top.pozicija;
    EXPECT_THAT(drawn, testing::AllOf(testing::Ge(3000), testing::Lt(3700)));
    top.update(world(), 42);
    // Three levels up, from 39 to 42, at 300 places a level.
    EXPECT_EQ(top.pozicija, drawn - 900);
    EXPECT_THAT(top.firstList, ElementsAre(142, 141, 141, 141, 140));
    // At an unchanged level the place moves only by the random draw, here 19.
    world().random().script({19});
    top.update(world(), 42);
    EXPECT_EQ(top.pozicija, drawn - 919);
    EXPECT_EQ(top.firstList[0], 141);
}

TEST_F(Standing, StoredLeadersAreSortedOrRepaired) {
    TopPlayers& top = progress.topPlayers;
    top.update(world(), 1);
    preferences.setString("prvi", "A^1|B^9|C^5|D^9|E^2");
    top.update(world(), 1);
    // B and D tie at 9 and keep their stored order.
    EXPECT_THAT(top.firstNames, ElementsAre("B", "D", "C", "E", "A"));
    // One entry without a number discards the whole list, the readable A included.
    preferences.setString("prvi", "A^1|B");
    top.update(world(), 1);
    EXPECT_EQ(top.firstNames[0], "Quillon");
}

// Sums of these with the level would overflow.
TEST_F(Standing, TheRankingRepairsStoredNumbersBeyondAnyGame) {
    TopPlayers& top = progress.topPlayers;
    top.update(world(), 1);
    preferences.setString("prvi", "A^2147483647|B^9|C^5|D^9|E^2");
    preferences.setInt("lastlevel", INT_MIN);
    preferences.setInt("pozicija", INT_MIN);
    top.update(world(), kHighestLevel);
    EXPECT_EQ(top.firstNames[0], "Quillon");
    EXPECT_EQ(preferences.getInt("lastlevel"), kHighestLevel);
    // The place comes out as if the stored one had been raised to -kMostOfACount and the last
    // level to 1, with 300 places then gained for each level.
    EXPECT_EQ(top.pozicija, -kMostOfACount - 300 * (kHighestLevel - 1));
}

TEST_F(Standing, TheBoardKeepsTheLeadersAheadAndNobodyAboveFirstPlace) {
    progress.topPlayers = {.pozicija = 120, .firstList = {300, 140, 50}};
    player.level = 200;
    fillRankingBoard(menu());
    // The player's row is the fourth, so the first row shows three places better: 120 - 3 = 117.
    EXPECT_THAT((std::array{text("P1/Poz"), text("P4/Poz"), text("P4/name"), text("P6/level")}),
                ElementsAre("117.", "120.", player.name, "[200]"));
    EXPECT_THAT((std::array{text("LusaLevel"), text("DufoLevel"), text("OrvinLevel")}),
                ElementsAre("[302]", "[202]", "[152]"));

    // Rows that would stand above first place are put away, and the player's own row tells the player's
    // place.
    for (const auto& [position, rowsShown, ownPlace] : {std::tuple{2, 4, "2."}, std::tuple{-250, 3, "1."}}) {
        progress.topPlayers.pozicija = position;
        fillRankingBoard(menu());
        int shown = 0;
        for (const char* row : {"P1", "P2", "P3", "P4", "P5", "P6"})
            shown += world().find(row)->opacity > 0 ? 1 : 0;
        EXPECT_EQ(shown, rowsShown) << position;
        EXPECT_EQ(text("P4/Poz"), ownPlace);
    }
}

}  // namespace
}  // namespace pelvaro
