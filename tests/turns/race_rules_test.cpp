/*
 * Pins the numbers of the race: how far the human and the opponents move, where shortcuts lie
 * along the main route, how eager opponents are, and what the prizes pay. The rules are plain
 * functions that take their draws as numbers, except drawOpponentMove, which draws from a Random
 * that one test scripts and another seeds. Many expected values sit at the edge of a band or
 * depend on rounding, so a changed comparison or order of arithmetic shows up here.
 */
#include "turns/race_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <tuple>

#include "platform/base/random.h"
#include "turns/prizes.h"
#include "turns/route.h"

namespace pelvaro {
namespace {

// The table fits 210 + 4.5 * seconds, less a fifth of that for each attempt after the first, with
// the fraction dropped. Three attempts at 5 s give 232.5 * 0.6 = 139.5, so 139. The column for 21
// s shows that the time is not capped at 20.
TEST(MoveLength, FollowsAttemptsAndSecondsToTheFrame) {
    constexpr std::array kSeconds{0, 5, 10, 15, 20, 21};
    constexpr int kLengths[4][6]{{210, 232, 255, 277, 300, 304},
                                 {168, 186, 204, 222, 240, 243},
                                 {126, 139, 153, 166, 180, 182},
                                 {84, 93, 102, 111, 120, 121}};
    for (int attempts = 1; attempts <= 4; ++attempts) {
        for (std::size_t column = 0; column < kSeconds.size(); ++column) {
            EXPECT_EQ(moveLength(attempts, kSeconds[column], false, false), kLengths[attempts - 1][column])
                << attempts << " attempts, " << kSeconds[column] << " s";
        }
    }
}

TEST(MoveLength, TurboComesBeforeTheHalvingAndASkippedQuestionMovesNothing) {
    EXPECT_EQ(moveLength(1, 20, true, false), 450);
    EXPECT_EQ(moveLength(1, 20, false, true), 150);
    EXPECT_EQ(moveLength(1, 20, true, true), 225);
    // An odd length is needed to show the order when fractions are dropped at each step: 255 * 1.5
    // gives 382 and half of it 191, while halving first would give 127 and then 190. The lengths
    // of 300 above come out the same either way.
    EXPECT_EQ(moveLength(1, 10, true, true), 191);
    EXPECT_EQ(moveLength(0, 20, true, false), 0);
}

TEST(Difficulty, RisesByOneEveryFiveFirstTriesUpToFour) {
    float difficulty = 1;
    // Each first try adds 0.2 in float, and the stray digits are the rounding of that sum. They
    // are compared exactly, so another way of adding may fail here. The second 4 shows the upper
    // limit.
    for (const float expected : {2.0000002F, 3.0000005F, 4.0F, 4.0F}) {
        for (int answer = 0; answer < 5; ++answer) difficulty = raisedDifficulty(difficulty, 1);
        EXPECT_EQ(difficulty, expected);
    }
    // Four attempts add 0.05, a quarter of what one attempt adds, and an answer with no attempts
    // adds nothing.
    EXPECT_EQ(raisedDifficulty(1, 4), 1.05F);
    EXPECT_EQ(raisedDifficulty(1.5F, 0), 1.5F);
}

TEST(Route, AShortcutCountsFromItsJunctionUntilItIsLeft) {
    EXPECT_EQ(routePosition(kMainRoute, 0.5F), 2040);
    EXPECT_EQ(routePosition("Precica2", 0.5F), 1547.5F);
    // The end of this shortcut still counts as 2518, while the main route is joined again at 2714.
    // The gain of 196 therefore appears only on leaving it.
    EXPECT_EQ(routePosition("Precica3", 1), 2518);
    EXPECT_EQ(reentryFrame("Precica3", kHuman), 2714);
    EXPECT_EQ(reentryFrame("Precica4", kHuman), 3612);
    // The frame of return depends on who is racing: 3610 for racer 2 against 3612 for the human.
    EXPECT_EQ(reentryFrame("Precica4", 2), 3610);
    EXPECT_EQ(reentryFrame(kMainRoute, kHuman), 0);
}

TEST(Opponents, EachIsTheWeakOneForAThirdOfTheDraws) {
    // The draws are edges of bands. Opponent 1 has a single band, 20 to 39, while opponent 2 has 0
    // to 9 and another from 50, and opponent 3 has 10 to 19 and another from 40.
    for (const auto& [draw, weak] :
         {std::pair{0, 2}, {9, 2}, {10, 3}, {19, 3}, {20, 1}, {39, 1}, {40, 3}, {50, 2}}) {
        EXPECT_EQ(weakOpponent(draw), weak) << draw;
    }
}

TEST(Opponents, MoveAroundTheHumansLength) {
    struct Case {
        OpponentPace pace;
        int flatDraw;
        int luck;
        int frames;
    };
    // Luck is added to the human's length and the sum is held between 200 and 300: 300 + 139 gives
    // 300, 60 - 40 gives 200, and 240 + 15 gives 255. A flat draw of 19 or 0 gives 300 whatever
    // the human did, whereas 20 does not. In a first game a human move of 300 without luck gives
    // only 255. The last case takes the flat 300, then turbo and slowing: 300 * 1.5 / 2 = 225.
    for (const Case& each : std::initializer_list<Case>{
             {{.humanMove = 300}, 20, 139, 300},
             {{.humanMove = 60}, 20, -40, 200},
             {{.humanMove = 240}, 99, 15, 255},
             {{.humanMove = 300, .firstGame = true}, 20, 0, 255},
             {{.humanMove = 60, .firstGame = true}, 19, 0, 300},
             {{.slowed = true, .turbo = true}, 0, 0, 225},
         }) {
        Random random;
        // The scripted numbers are used up in order, so the flat draw must come before the luck,
        // as drawOpponentMove asks for them.
        random.script({each.flatDraw, each.luck});
        EXPECT_EQ(drawOpponentMove(each.pace, random), each.frames);
    }
}

TEST(Opponents, TheirBandAndPlaceBoundTheirLuck) {
    for (const auto& [weak, behind, best] :
         {std::tuple{false, true, 139}, {false, false, 99}, {true, true, 79}, {true, false, 59}}) {
        Random random(7);
        int longest = 0;
        for (int draw = 0; draw < 5000; ++draw) {
            // A human move of 150 keeps the best results, from 150 + 59 = 209 to 150 + 139 = 289,
            // inside the bounds of 200 and 300. The longest move then shows the limit of luck and
            // not a bound.
            const int frames =
                drawOpponentMove({.humanMove = 150, .weak = weak, .behindHuman = behind}, random);
            // Flat moves of 300 ignore luck and would hide the longest lucky one.
            if (frames != 300) longest = std::max(longest, frames);
        }
        // Equality needs the best luck to turn up at least once, hence the many draws; the fixed
        // seed keeps the run repeatable.
        EXPECT_EQ(longest, 150 + best);
    }
}

TEST(Opponents, TakeMoreShortcutsAtEveryFifthLevel) {
    // Numbers 1 and 3 have a chance of 20 plus the level at the multiples of five listed, up to
    // 100 at level 80. Number 2 and the limit rise only at levels 5 and 10 and are back at 20 and
    // 1 by level 20.
    for (const auto& [level, outer, middle, limit] :
         {std::tuple{4, 20, 20, 1}, {5, 25, 25, 2}, {10, 30, 30, 3}, {20, 40, 20, 1}, {80, 100, 20, 1}}) {
        EXPECT_EQ(shortcutChance(1, level), outer) << level;
        EXPECT_EQ(shortcutChance(2, level), middle) << level;
        EXPECT_EQ(shortcutChance(3, level), outer) << level;
        EXPECT_EQ(eagernessAt(level).shortcutLimit, limit) << level;
    }
}

TEST(Opponents, ThrowTurbosFromTheFourthQuestionAndMoreOftenAtLevelsFiveAndTen) {
    struct Case {
        int level, chance, allowance, thrown, questions;
        bool throws;
    };
    // A draw throws when it is below the number of chances: at level 5 a draw of 1 throws and 2
    // does not. At level 80 there is one chance again, so 1 fails.
    for (const Case& each : std::initializer_list<Case>{
             {1, 0, 1, 0, 4, true},
             {1, 1, 1, 0, 4, false},  // one chance in ten
             {1, 0, 1, 0, 3, false},  // not in the first three questions
             {1, 0, 1, 1, 9, false},  // the allowance is spent
             {5, 1, 2, 1, 4, true},   // two chances, and a second turbo
             {5, 2, 2, 0, 4, false},
             {10, 2, 3, 2, 4, true},  // three chances, and a third turbo
             {10, 3, 3, 0, 4, false},
             {80, 1, 1, 0, 4, false},
         }) {
        EXPECT_EQ(
            throwsTurbo(eagernessAt(each.level), each.chance, each.allowance, each.thrown, each.questions),
            each.throws)
            << each.level << " " << each.chance << " " << each.allowance << " " << each.thrown << " "
            << each.questions;
    }
    // This is not the number that throwsTurbo compares with: level 1 has 2 here, yet above it
    // throws no second turbo when passed an allowance of 1.
    for (const auto& [level, allowance] : {std::pair{1, 2}, {5, 3}, {10, 4}, {80, 2}})
        EXPECT_EQ(eagernessAt(level).turboAllowance, allowance) << level;
}

TEST(Prizes, HaveTheirShares) {
    std::map<std::string_view, int> wheel;
    std::map<Item, int> boxes;
    // Draws run from 0 to 99, so each count is a percentage. Comparing whole maps also catches a
    // prize that is not listed.
    for (int draw = 0; draw < 100; ++draw) {
        ++wheel[slotPrizeFor(draw).logged];
        ++boxes[giftFor(draw)];
    }
    EXPECT_EQ(wheel, (decltype(wheel){{"shortcuts", 4},
                                      {"speed", 4},
                                      {"tokes", 10},
                                      {"stops", 4},
                                      {"slows", 4},
                                      {"removes", 12},
                                      {"coins", 35},
                                      {"token2", 10},
                                      {"coins2", 17}}));
    EXPECT_EQ(boxes, (decltype(boxes){{Item::Remove, 20},
                                      {Item::Shortcut, 5},
                                      {Item::Slow, 10},
                                      {Item::Turbo, 5},
                                      {Item::Stop, 5},
                                      {Item::Token, 55}}));
}

TEST(Prizes, PayWhatTheWheelStopsAt) {
    struct Band {
        int first, last;
        std::string_view logged;
        int ugao;
        std::optional<Item> item;  // coins if none
        int amount;
    };
    // The bands join without gaps from 0 to 99. Each has its own ugao, and together they take
    // every multiple of 40 from -160 to 160 once.
    for (const Band& band : std::initializer_list<Band>{{0, 3, "shortcuts", -40, Item::Shortcut, 1},
                                                        {4, 7, "speed", 80, Item::Turbo, 1},
                                                        {8, 17, "tokes", 120, Item::Token, 1},
                                                        {18, 21, "stops", -160, Item::Stop, 1},
                                                        {22, 25, "slows", 0, Item::Slow, 1},
                                                        {26, 37, "removes", -120, Item::Remove, 1},
                                                        {38, 72, "coins", 40, std::nullopt, 3},
                                                        {73, 82, "token2", -80, Item::Token, 2},
                                                        {83, 99, "coins2", 160, std::nullopt, 6}}) {
        // Both ends are checked to fix the borders between bands; the shares counted in the test
        // above cover the draws in between.
        for (const int draw : {band.first, band.last}) {
            const SlotPrize& prize = slotPrizeFor(draw);
            EXPECT_EQ(prize.logged, band.logged) << draw;
            EXPECT_EQ(prize.ugao, band.ugao) << draw;
            EXPECT_EQ(prize.item, band.item) << draw;
            EXPECT_EQ(prize.amount, band.amount) << draw;
        }
    }
}

}  // namespace
}  // namespace pelvaro
