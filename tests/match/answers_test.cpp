/*
 * Checks what a question pays and how far it moves the human, whether it ends by a right answer,
 * by the countdown or by a return from the background. The tests set the profile first, load the
 * scene, run until the question is open, act on it and run until the continue button rests; then
 * they read the player, the tally and the round. Several of them repeat a tap or a pause after the
 * question is settled, to see that it counts once.
 */
#include <gmock/gmock.h>

#include "bare_match.h"
#include "match/scoring.h"

namespace pelvaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Answers = BareMatch;

TEST(Scoring, PaysForFewAttemptsAndHaste) {
    // The rows fit 70 points plus 1.5 for each second left, times 1, 0.8 or 0.4 for one, two or
    // four attempts: (70 + 15) x 0.8 = 68. At 21 seconds the sum is 101.5, cut to 101; turbo gives
    // 203 and not 202, so the doubling comes before the cut.
    for (const auto& [attempts, seconds, turbo, points] : {std::tuple{1, 20, false, 100},
                                                           {1, 0, false, 70},
                                                           {1, 21, false, 101},
                                                           {1, 21, true, 203},
                                                           {2, 10, false, 68},
                                                           {4, 20, false, 40}}) {
        EXPECT_EQ(pointsFor(attempts, seconds, turbo), points)
            << attempts << " attempts, " << seconds << " s";
    }
}

TEST_F(Answers, ASettledQuestionPaysAndMovesOnce) {
    // One speed-up in stock gives the late tap on the help something to spend; that it is still
    // there at the end shows the tap was refused.
    player.speedUps = 1;
    load();
    ASSERT_TRUE(runToQuestion());
    answerRight();
    answerRight();
    answerWrong(1);
    tap("Dugme pomoc 2x");
    // Pausing and resuming stands for a visit to the background, which would time out a question
    // that is still open.
    test.world().setPaused(true);
    test.world().setPaused(false);
    ASSERT_TRUE(runToContinue());

    EXPECT_EQ(player.coins, 3);
    EXPECT_EQ(player.expiriance, 10);
    EXPECT_EQ(player.speedUps, 1);
    EXPECT_EQ(player.energy, 24);
    EXPECT_EQ(match().tally.questionsInAGame, 1);
    EXPECT_EQ(test.preferences.getInt("answeredQuestions"), 1);
    EXPECT_EQ(match().tally.scoreOnLevel, 100);
    EXPECT_NEAR(match().human().position(), 287.76, 0.05);
}

struct Reward {
    int wrongTaps;
    int coins;
    int experience;
    int points;
    int move;
};

class EarlierWrongTaps : public BareMatch, public testing::WithParamInterface<Reward> {};

// Each answers at once, with all 20 seconds left.
TEST_P(EarlierWrongTaps, LowerWhatTheRightAnswerPays) {
    const Reward& reward = GetParam();
    load();
    ASSERT_TRUE(runToQuestion());
    // The offsets differ, so each tap hits another wrong slot, and at most three of them never
    // come round to the right one.
    for (int offset = 1; offset <= reward.wrongTaps; ++offset) answerWrong(offset);
    answerRight();
    ASSERT_TRUE(runToContinue());
    EXPECT_EQ(player.coins, reward.coins);
    EXPECT_EQ(player.expiriance, reward.experience);
    EXPECT_EQ(match().tally.scoreOnLevel, reward.points);
    EXPECT_EQ(match().round.moveBy, reward.move);
    // Only a right answer at the first attempt adds to the row.
    EXPECT_EQ(match().tally.answersInARow, reward.wrongTaps == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Attempts, EarlierWrongTaps,
                         testing::Values(Reward{0, 3, 10, 100, 300}, Reward{1, 2, 5, 80, 240},
                                         Reward{2, 1, 2, 60, 180}, Reward{3, 0, 1, 40, 120}));

TEST_F(Answers, AReturnFromTheBackgroundTimesTheQuestionOutOnce) {
    player.speedUps = 1;
    player.removeQuestion = 1;
    load();
    ASSERT_TRUE(runToQuestion());
    // The first return closes the question; the second one, the helps and the right answer must
    // then change nothing.
    for (int visit = 0; visit < 2; ++visit) {
        test.world().setPaused(true);
        test.world().setPaused(false);
    }
    tap("Dugme pomoc 2x");
    tap("Dugme pomoc pitanje");
    answerRight();
    ASSERT_TRUE(runToContinue());
    // 84 frames are three times 28 points, which fits four attempts with no time left: 70 x 0.4.
    EXPECT_EQ(match().round.moveBy, 84);
    EXPECT_EQ(match().tally.questionsInAGame, 1);
    EXPECT_EQ(player.coins, 0);
    EXPECT_EQ(player.speedUps, 1);
    EXPECT_EQ(player.removeQuestion, 1);
    EXPECT_EQ(player.energy, 24);
}

TEST_F(Answers, OneThatHasLeftCannotBeTappedAgain) {
    load();
    ASSERT_TRUE(runToQuestion());
    answerWrong(1);
    // The slot is already used up, so the result is that of a single wrong tap: 240 frames, 2
    // coins and 5 experience.
    answerWrong(1);
    answerRight();
    ASSERT_TRUE(runToContinue());
    EXPECT_EQ(match().round.moveBy, 240);
    EXPECT_EQ(player.coins, 2);
    EXPECT_EQ(player.expiriance, 5);
}

TEST_F(Answers, TheCountdownRunsOutAfter21SecondsAndTakesNoLateTaps) {
    player.speedUps = 1;
    load();
    ASSERT_TRUE(runToQuestion());
    EXPECT_EQ(match().question.timerTextInt, 20);
    // The display starts at 20 but the question lasts 21 seconds: it is still open after 20.9 and
    // closed after 21.1.
    test.stepSeconds(20.9F);
    EXPECT_TRUE(match().question.isOpen());
    test.stepSeconds(0.2F);
    EXPECT_FALSE(match().question.isOpen());
    tap("Dugme pomoc 2x");
    answerRight();
    ASSERT_TRUE(runToContinue());
    EXPECT_EQ(match().round.moveBy, 84);
    EXPECT_EQ(player.speedUps, 1);
    EXPECT_EQ(player.coins, 0);
}

TEST_F(Answers, ANewLevelIsStoredWithItsAchievementsAndShown) {
    // The answer brings 10, so 49 becomes 59; a level at 50 leaves the 9 that is saved. The level
    // itself follows a little later, hence the wait below.
    player.expiriance = 49;
    load();
    ASSERT_TRUE(runToQuestion());
    answerRight();
    EXPECT_EQ(test.saveFile.savedInt("expiriance"), 9);
    EXPECT_EQ(player.level, 1);
    test.stepSeconds(0.7F);
    // On disk at once, for a crash would lose what is only in memory.
    EXPECT_EQ(test.saveFile.savedInt("level"), 2);
    EXPECT_EQ(test.world().find("LevelText")->text().text, "text: 2");
    EXPECT_EQ(test.world().find("expText")->text().text, "Exp:9/300");
    EXPECT_THAT(test.saveFile.savedText("achievements"), testing::StartsWith("0|2|2|2|"));
    EXPECT_THAT(test.activity.calls, Contains(ElementsAre("LevelUp", "LevelUp_2")));
}

TEST_F(Answers, HelpsTakeTheStockFirstAndStopAtTheRightAnswer) {
    player.removeQuestion = 1;
    player.coins = 105;
    load();
    ASSERT_TRUE(runToQuestion());
    // Three taps remove the three wrong answers: one from the stock, two for 10 coins each, so 105
    // becomes 85. The fourth finds only the right answer left and costs nothing.
    for (int taps = 0; taps < 4; ++taps) tap("Dugme pomoc pitanje");
    EXPECT_EQ(player.removeQuestion, 0);
    EXPECT_EQ(player.coins, 85);
    for (int slot = 0; slot < kAnswerSlots; ++slot) {
        EXPECT_EQ(match().question.isUsedUp(slot), slot != match().question.tacanOdgovor);
    }

    // The first tap costs 40 coins, and the second is ignored because the help is already in use.
    tap("Dugme pomoc 2x");
    tap("Dugme pomoc 2x");
    EXPECT_EQ(player.coins, 45);
    answerRight();
    ASSERT_TRUE(runToContinue());
    EXPECT_EQ(match().round.moveBy, 450);
}

TEST_F(Answers, AReturnFromTheBackgroundReleasesTheTutorialHint) {
    test.preferences.remove("Tutorial");
    load();
    ASSERT_TRUE(runToQuestion());
    answerRight();
    ASSERT_TRUE(runToContinue());
    // Keeps the opponents from throwing a stop, which would make the human sit out the next round
    // without a question.
    for (Opponent& opponent : match().opponents) opponent.stopPl = false;
    tapContinue();
    ASSERT_TRUE(runToQuestion());
    test.stepSeconds(3);
    answerRight();
    // The hint holds the question: three seconds and a right answer have changed nothing, and the
    // countdown still stands at 21.
    EXPECT_EQ(match().question.timerTextInt, 21);
    EXPECT_TRUE(match().question.isOpen());

    test.world().setPaused(true);
    test.world().setPaused(false);
    EXPECT_FALSE(match().tutorial.clickOnPower);
    EXPECT_FALSE(match().tutorial.removerTutorijal);
    ASSERT_TRUE(runToContinue());
    EXPECT_EQ(match().round.moveBy, 84);
}

}  // namespace
}  // namespace pelvaro
