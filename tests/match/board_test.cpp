/*
 * Checks what happens on the road: ranking, shortcuts, the casino, and the traps that the human
 * and the opponents throw at each other. Most tests place the human shortly before a trigger,
 * answer at once and follow the move until the round waits for the continue button. Such a move
 * covers 287.76 frames, and the expected positions are built from that number, so a stop on the
 * way that cost or added distance would show. Random draws are scripted where an outcome depends
 * on them.
 */
#include <gmock/gmock.h>

#include "bare_match.h"
#include "turns/opponent_traps.h"
#include "turns/panels.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

// Adds the moves that several tests share to the fixture.
class Board : public BareMatch {
protected:
    // Answers the first question at once, from there: a move of 300 frames.
    void moveFrom(float frame) {
        load();
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(runToQuestion());
        // Placed after the question has opened and just before the answer, so that the move starts
        // exactly here.
        place(kHuman, frame);
        answerRight();
    }
    bool runToCrossroads() {
        return runUntil([this] { return match().modes.PitanjeZaPrecicu; });
    }
    void spin() {
        tap("Wheel Centar");
        // Waits for the wheel to rest, so that the prize can be checked as soon as this returns.
        runUntil([this] { return !match().casino.spinning; });
    }
};

TEST_F(Board, TheRankingExchangesNeighboursFromTheBack) {
    load();
    // By distance the order is 1, 3, 0, 2. From 0, 1, 2, 3 the last pair is exchanged first, since
    // 700 beats 300; then 1 passes 0, and then 3 passes 0.
    for (const auto& [racer, frame] : {std::pair{0, 500}, {1, 900}, {2, 300}, {3, 700}}) place(racer, frame);
    std::vector<std::array<int, kPlayers>> orders;
    startSorting(match().controller, match().standings, match().racers);
    EXPECT_TRUE(match().racers[3].marker()->animation().isPlaying("4 ide gore"));
    EXPECT_TRUE(match().racers[2].marker()->animation().isPlaying("3 ide dole"));
    runUntil([&] {
        // Notes an order only when it changes, so the many frames of one exchange add a single
        // entry.
        if (orders.empty() || orders.back() != match().standings.order)
            orders.push_back(match().standings.order);
        return !match().standings.waitForSort;
    });
    EXPECT_THAT(orders,
                ElementsAre(ElementsAre(0, 1, 3, 2), ElementsAre(1, 0, 3, 2), ElementsAre(1, 3, 0, 2)));

    // Racer 3 now draws level with racer 1. Equal distances are not exchanged, so the order stays.
    place(3, 900);
    startSorting(match().controller, match().standings, match().racers);
    EXPECT_THAT(match().standings.order, ElementsAre(1, 3, 0, 2));
    // The racers are numbered 0 to 3, so 4 names nobody.
    EXPECT_EQ(GetCurrentPoints(match().racers, 4), -1);
}

TEST_F(Board, ARefusedShortcutCostsNoDistance) {
    // The junction at frame 550 lies within the move, 100 frames ahead.
    moveFrom(450);
    ASSERT_TRUE(runToCrossroads());
    test.stepSeconds(10);
    // After ten seconds the opponents have finished, and the one still awaited is the human, who
    // stands at the crossroads.
    EXPECT_EQ(match().round.waitForOthers, 1);
    tap("Odbaci");
    ASSERT_TRUE(runToContinue());
    EXPECT_NEAR(match().human().position(), 450 + 287.76, 2);
}

TEST_F(Board, AShortcutIsPaidForAndLeftWithinTheSameMove) {
    player.coins = 46;
    moveFrom(3270);
    ASSERT_TRUE(runToCrossroads());
    test.stepSeconds(1);  // the three coins for the answer land
    tap("Prihvati");
    EXPECT_TRUE(match().modes.InAppOut);
    // Delivers by hand the message that the shop waits for, as the bare scene has no clip to send
    // it.
    test.world().find("Main Camera")->sendMessage("AnimInApp", 1);
    tap("Dugme back inapp");
    tap("Prihvati");
    ASSERT_TRUE(runToContinue());
    EXPECT_EQ(player.coins, 0);
    // The move spends 10 frames up to the junction at 3280 and 106 on the shortcut, which rejoins
    // the road at 3612. The remaining 171.76 end near 3784.
    EXPECT_NEAR(match().human().position(), 3612 + 287.76 - 10 - 106, 4);
}

TEST_F(Board, AnOpponentThatMeetsAJunctionInAResumedMoveCountsOnce) {
    player.level = 10;
    load();
    ASSERT_TRUE(runToQuestion());
    answerRight();
    Racer& opponent = match().racers[1];
    ASSERT_TRUE(runUntil([&] { return opponent.moving; }));
    auto* keeper = match().controller.object().tryGet<JunctionKeeper>();
    // The triggers are reported by hand, so the opponent enters a shortcut, leaves it and enters
    // another within one move. The 2 is racer 1, counted from one. A draw is scripted for the two
    // junctions, but none for the end of a shortcut.
    for (const char* trigger : {"Precica1", "EndPrecica", "Precica3"}) {
        if (std::string_view(trigger) != "EndPrecica") test.world().random().script({0});
        keeper->Precica(trigger, 2);
        test.step(10);
    }
    EXPECT_EQ(opponent.track.whatAnimation, "Precica3");

    int fewest = kPlayers;
    ASSERT_TRUE(runUntil([&] {
        fewest = std::min(fewest, match().round.waitForOthers);
        // While this opponent moves it has to be awaited, so the count may not reach 0. Counted
        // twice, it would be taken off too early or push the count below 0 at the end.
        EXPECT_FALSE(opponent.moving && fewest == 0);
        return match().round.waitForContinue;
    }));
    EXPECT_EQ(fewest, 0);
}

TEST_F(Board, TheFirstSpinWinsAShortcutAndTheLastTokenEndsTheVisit) {
    player.tokens = 2;
    moveFrom(1050);
    // The casino lies 150 frames ahead, so the prompt is open when the human gets there and has to
    // give way.
    openSharePrompt(match());
    ASSERT_TRUE(runUntil([this] { return match().modes.AparatOut; }));
    EXPECT_FALSE(match().modes.shareQuestion);
    spin();
    // This prize does not count towards the achievement, and one token is left, so the machine
    // stays open.
    EXPECT_EQ(player.shortcuts, 1);
    EXPECT_EQ(progress.achievments[Achievement::SlotPrizes], 0);
    EXPECT_TRUE(match().modes.AparatOut);

    test.world().random().script({83});
    spin();
    // Three coins are for the answer and six for the spin.
    EXPECT_EQ(player.coins, 3 + 6);
    EXPECT_EQ(race.ugao, 160);
    EXPECT_EQ(progress.achievments[Achievement::SlotPrizes], 1);
    ASSERT_TRUE(runToContinue());
    EXPECT_NEAR(match().human().position(), 1050 + 287.76, 2);
}

TEST_F(Board, TheCasinoIsShutTheFirstTimeEver) {
    player.tokens = 2;
    // Without the mark, the human passes the casino with two tokens and is not stopped; passing it
    // stores the mark.
    test.preferences.remove("kazino");
    moveFrom(1050);
    EXPECT_TRUE(runToContinue());
    EXPECT_TRUE(test.preferences.has("kazino"));
}

TEST_F(Board, TrapsAreBoughtOnlyBetweenRoundsAndHoldTheOpponentsBack) {
    player.coins = 200;
    moveFrom(0);
    // By now the round is under way, so both taps are refused: 200 coins plus 3 for the answer are
    // still there afterwards.
    test.stepSeconds(4);
    tap("Dugme Slow");
    tap("Dugme stop");
    ASSERT_TRUE(runToContinue());
    EXPECT_EQ(player.coins, 203);

    for (const char* button : {"Dugme Slow", "Dugme Slow", "Dugme stop", "Dugme stop"}) tap(button);
    EXPECT_EQ(player.coins, 123);
    // Read before the racers are moved, since the stop hits whoever leads the opponents at this
    // point.
    const int stopped = match().standings.bestOpponent();
    tapContinue();
    ASSERT_TRUE(runToQuestion());
    // With all at the start, a racer's position is the length of its move: none for the stopped
    // one, about 125 frames for the slowed ones.
    for (int racer = 0; racer < kPlayers; ++racer) place(racer, 0);
    answerRight();
    ASSERT_TRUE(runToContinue());
    for (int racer = 1; racer < kPlayers; ++racer) {
        EXPECT_NEAR(match().racers[racer].position(), racer == stopped ? 0 : 125, racer == stopped ? 0 : 13);
    }
}

TEST_F(Board, AnOpponentsSlowLeavesRoomForOneSlowOfTheHumansOwn) {
    player.slowDowns = 3;
    moveFrom(0);
    ASSERT_TRUE(runToContinue());
    // Sets the state by hand as if an opponent had already slowed the victims. The first tap still
    // spends one of three, and the second is refused.
    match().traps.slowee = match().traps.sloweeBot = true;
    for (int taps = 0; taps < 2; ++taps) tap("Dugme Slow");
    EXPECT_EQ(player.slowDowns, 2);
}

// A rival's slow marks the human until the round in which it is spent, whether it halves a move or meets a
// human whom another rival has stopped.
TEST_F(Board, AnOpponentsSlowTakesItsMarkOffTheHumanWithTheRoundThatSpendsIt) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "answered");
        load();
        // At these leads, the first opponent throws a slow, or a slow and a stop.
        place(kHuman, stopped ? 802 : 302);
        test.world().random().script({stopped ? 4 : 3, 4, 4});
        considerTraps(match(), 1);
        ASSERT_TRUE(match().opponent(1).plySlow);
        ASSERT_EQ(match().opponent(1).plystop, stopped);
        ASSERT_TRUE(match().human().showsMark(Effect::Slow));
        // The others have thrown theirs.
        match().opponent(2).slowPl = match().opponent(3).slowPl = false;
        // A stopped human gets no question, so that round runs to its end without an answer.
        if (!stopped) {
            ASSERT_TRUE(runToQuestion());
            answerRight();
        }
        ASSERT_TRUE(runToContinue());
        EXPECT_EQ(match().round.dodatniTekst, stopped ? "Regular" : "Slow");
        // The mark is checked only in the next round, because the round that spends the slow still
        // needs it.
        tapContinue();
        ASSERT_TRUE(runToQuestion());
        EXPECT_FALSE(match().opponent(1).plySlow);
        EXPECT_FALSE(match().human().showsMark(Effect::Slow));
    }
}

TEST_F(Board, OpponentsThrowTrapsAtALeadOfTheirOwn) {
    struct Case {
        int opponent;
        float lead;
        int draw;
        bool slows;
        bool stops;
    };
    load();
    for (const Case& each : std::initializer_list<Case>{{1, 299, 9, false, false},
                                                        {1, 302, 3, true, false},
                                                        {1, 302, 2, false, false},
                                                        {1, 802, 4, true, true},
                                                        {2, 302, 4, false, true},
                                                        {2, 602, 6, true, true},
                                                        {3, 302, 5, false, false},
                                                        {3, 802, 6, true, true}}) {
        // An opponent that has thrown a trap does not throw it again, so each case starts with
        // fresh ones. The new generator also drops draws that the last case left unused.
        match().opponents = {};
        place(kHuman, each.lead);
        test.world().random() = Random();
        // The same draw three times, as the cases use up different numbers of draws. The others
        // stand at the start, so the human's frame is the lead: at 302, opponent 1 slows on a 3
        // but not on a 2.
        test.world().random().script({each.draw, each.draw, each.draw});
        considerTraps(match(), each.opponent);
        EXPECT_EQ(match().opponent(each.opponent).plySlow, each.slows)
            << each.opponent << " at " << each.lead;
        EXPECT_EQ(match().opponent(each.opponent).plystop, each.stops)
            << each.opponent << " at " << each.lead;
    }
}

TEST_F(Board, TheHintAboutTrapsWaitsWhileAnotherAsksForAButton) {
    load();
    Tutorial& tutorial = match().tutorial;
    // One text for each hint, in the order of the enumeration, because hintSays() uses the hint as
    // an index.
    tutorial.tutorijali = {"continue", "helps", "traps", "crossroads", "attacked"};
    tutorial.FirstSlow = true;
    tutorial.show(Hint::Traps);
    const auto slowTheHuman = [&] {
        match().opponents = {};
        place(kHuman, 302);
        test.world().random() = Random();
        test.world().random().script({3, 3, 3});
        considerTraps(match(), 1);
        ASSERT_TRUE(match().opponent(1).plySlow);
    };
    const auto hintSays = [&](Hint hint) {
        return test.world().find("tutorialplayTekst")->text().text ==
               tutorial.tutorijali.at(static_cast<std::size_t>(hint));
    };
    slowTheHuman();
    EXPECT_TRUE(hintSays(Hint::Traps));
    // The mark stays set when the hint has to wait, so that the next slow can still bring it up.
    EXPECT_TRUE(tutorial.FirstSlow);

    tutorial.release();
    slowTheHuman();
    EXPECT_TRUE(hintSays(Hint::Attacked));
    EXPECT_FALSE(tutorial.FirstSlow);
}

TEST_F(Board, AStoppedHumanSitsOutARoundWithoutATapOrEnergy) {
    moveFrom(0);
    ASSERT_TRUE(runToContinue());
    const float before = match().human().position();
    // Set by hand, as if opponent 2 had thrown a stop. The round then starts within two frames,
    // with no tap on continue.
    match().opponent(2).plystop = true;
    test.step(2);
    EXPECT_TRUE(match().round.underWay);
    // The pause button does not leave for a round that nobody started, but it takes no taps either.
    const Collider& pause = test.world().find("Dugme profil2")->collider();
    EXPECT_FALSE(pause.enabled);
    ASSERT_TRUE(runUntil([this] { return match().round.waitForContinue; }));
    EXPECT_TRUE(pause.enabled);
    EXPECT_EQ(match().human().position(), before);
    // The first round left 24, and the one that was sat out takes nothing more.
    EXPECT_EQ(player.energy, 24);
}

}  // namespace
}  // namespace pelvaro
