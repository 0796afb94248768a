/*
 * Drives the panels that open over a match: shop, pause menu, energy offer, end card and gift.
 * Tests reach a state with the run helpers, tap buttons by object name, and then compare the
 * match's mode flags, the player's values and the saved preferences. Purchases, logins and the end
 * of a match are brought about by messages to scene objects. The closing parameterised test taps
 * at random and asks only that the match always finds its way back to the menu.
 */
#include <gmock/gmock.h>

#include "bare_match.h"

namespace pelvaro {
namespace {

class Panels : public BareMatch {
protected:
    // The flag is polled while the match runs on, so this also passes at once when the offer is
    // already open.
    bool runToEnergyOffer() {
        return runUntil([this] { return match().modes.buySmall; });
    }
    // An ASSERT in a helper returns from the helper alone. After a failure here the calling test
    // still goes on with its next line.
    void playFirstRound() {
        load();
        ASSERT_TRUE(runToQuestion());
        answerRight();
        ASSERT_TRUE(runToContinue());
    }
    // Ends the match from any state by message, without playing it out. The tests pass "auto1" for
    // a win and another name for a loss.
    void finish(const std::string& winner) {
        test.world().find("Main Camera")->sendMessage("TheEnd", winner);
    }
    bool isReturningToMenu() { return test.world().find("Intro")->animation().isPlaying(); }
};

TEST_F(Panels, EachSectionJudgesAReleaseByItsOwnRule) {
    playFirstRound();
    tapAcross("Dugme shop", "Dugme profil2");
    EXPECT_FALSE(match().modes.InAppOut);
    EXPECT_FALSE(match().modes.profilOut);

    tap("Dugme profil2");
    // Read before the press, so that the comparison below catches a button left at its pressed
    // size.
    const Vec3 scale = test.world().find("Dugme main")->localScale();
    tapAcross("Dugme main", "Dugme back profil");
    EXPECT_FALSE(match().modes.disconectBool);
    EXPECT_FALSE(match().modes.profilOut);
    EXPECT_EQ(test.world().find("Dugme main")->localScale(), scale);

    // The house advert's icon goes, and the same tap is Continue.
    ASSERT_TRUE(runToContinue());
    match().advert.playingAdds = match().advert.outAdd = true;
    tapContinue();
    EXPECT_TRUE(match().advert.hiding);
    EXPECT_FALSE(match().round.waitForContinue);
}

TEST_F(Panels, BoughtEnergyIsAddedAsFarAsTheCoinsPay) {
    player.energy = 0;
    player.coins = 61;
    load();
    ASSERT_TRUE(runToEnergyOffer());
    EXPECT_EQ(test.world().find("coinsText2")->text().text, "50") << "the price of a full gauge";
    // One energy costs 2 coins and the gauge ends at 25. With 7 coins, 3 energy is bought for 6
    // and 1 coin stays. With energy 2 and 60 coins, the missing 23 cost 46 and 14 stay.
    for (const auto& [energy, coins, energyAfter, coinsAfter] :
         {std::tuple{0, 7, 3, 1}, {0, 60, 25, 10}, {2, 2, 3, 0}, {2, 60, 25, 14}}) {
        ASSERT_TRUE(runToEnergyOffer());
        player.energy = energy;
        player.coins = coins;
        tap("buy energy2");
        EXPECT_EQ(test.preferences.getInt("energy"), energyAfter);
        EXPECT_EQ(test.preferences.getInt("coins"), coinsAfter);
        ASSERT_TRUE(runToContinue());
        // The gauge is emptied again before Continue, so that the match comes to another offer for
        // the next row.
        player.energy = 0;
        tapContinue();
    }
}

TEST_F(Panels, WithNeitherEnergyNorCoinsTimeLeadsOn) {
    player.energy = 0;
    load();
    ASSERT_TRUE(runToEnergyOffer());
    // With no coins to pay, the purchase opens the shop instead. The test leaves it empty-handed
    // and lets two minutes pass, after which the match can go on to a question.
    tap("buy energy2");
    EXPECT_TRUE(match().modes.InAppOut);
    tap("Dugme back inapp");
    test.stepSeconds(121);
    tapContinue();
    EXPECT_TRUE(runToQuestion());
}

TEST_F(Panels, TheEnergyOfferClosesAPauseMenuThatWouldHideItsButtons) {
    player.energy = 1;
    playFirstRound();
    tap("Dugme profil2");
    match().opponent(1).plystop = true;
    ASSERT_TRUE(runToEnergyOffer());
    tap("Plane75");
    EXPECT_TRUE(runToContinue());
}

TEST_F(Panels, AShopThatOpensByItselfClosesThePauseMenu) {
    load();
    // The count of right answers at which the shop opens unasked. With 1, the first right answer
    // is enough.
    match().round.appearAt = 1;
    ASSERT_TRUE(runToQuestion());
    answerRight();
    test.stepSeconds(1);
    tap("Dugme profil2");
    ASSERT_TRUE(runUntil([this] { return match().modes.InAppOut; }));
    tap("Dugme back inapp");
    EXPECT_FALSE(match().modes.InAppOut);
}

// A question that runs out leaves the count of right answers at the shop's number.
TEST_F(Panels, TheShopOpensByItselfOnceAMatch) {
    load();
    match().round.appearAt = 1;
    ASSERT_TRUE(runToQuestion());
    answerRight();
    ASSERT_TRUE(runUntil([this] { return match().modes.InAppOut; }));
    tap("Dugme back inapp");
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(runToContinue());
        tapContinue();
        ASSERT_TRUE(runToQuestion());
        // Longer than a question lasts, so the round ends without an answer.
        test.stepSeconds(21.1F);
        ASSERT_TRUE(runToContinue());
        EXPECT_FALSE(match().modes.InAppOut) << "after time-out " << round + 1;
    }
}

// Whichever way the player leaves a shop that the pause menu opened, the match is no longer paused.
TEST_F(Panels, LeavingAShopFromThePauseMenuResumesTheMatch) {
    playFirstRound();
    const std::vector<std::function<void()>> ways{
        [this] { tap("Dugme back inapp"); }, [this] { test.back(); },
        [this] {
            test.world().find("Main Camera")->sendMessage("AnimInApp", std::string("Pelvaro3D-Helps"));
        }};
    // The ways share one match, so each pass has to end with the pause menu closed, or the next
    // tap on the pause button would not start from the same state.
    for (std::size_t way = 0; way < ways.size(); ++way) {
        tap("Dugme profil2");
        tap("Inapp dugme");
        ASSERT_TRUE(match().modes.InAppOut);
        ways[way]();
        EXPECT_FALSE(match().modes.InAppOut) << "way " << way;
        EXPECT_FALSE(match().modes.pauzirano) << "way " << way;
        EXPECT_FALSE(match().modes.reverseProfilStuff) << "way " << way;
        EXPECT_TRUE(match().controller.isRunning("KarakterAnimator")) << "way " << way;
        // Pausing once more shows that the match really takes input again, beyond having its flags
        // cleared.
        test.back();
        EXPECT_TRUE(match().modes.profilOut) << "the back key pauses again, way " << way;
        tap("Dugme back profil");
    }
    // A shop opened in mid-round then gives no pause button on its way out.
    ASSERT_TRUE(runToContinue());
    tapContinue();
    ASSERT_TRUE(runToQuestion());
    answerRight();
    test.stepSeconds(0.5F);
    tap("Dugme shop");
    tap("Dugme back inapp");
    EXPECT_FALSE(test.world().find("Dugme profil2")->collider().enabled);
}

TEST_F(Panels, NoneStartsASecondRoundInsideTheFirst) {
    load();
    ASSERT_TRUE(runToQuestion());
    answerRight();
    test.stepSeconds(3);
    // These taps cross the shop, a purchase and the quit question while the round is still
    // settling. None of them may leave the match waiting for Continue early, and the tap on
    // Continue that follows must not begin a round either.
    for (const char* button : {"Dugme shop", "Inapp Energija", "Dugme back inapp", "Dugme main", "No"})
        tap(button);
    EXPECT_TRUE(player.unlimitedEnergy);
    EXPECT_FALSE(match().round.waitForContinue);
    tapContinue();
    EXPECT_FALSE(match().round.playAll);
    EXPECT_TRUE(runToContinue());
}

TEST_F(Panels, PacksAreReportedWithTheLevelAndTheEnergyPackLeavesTheShopOpen) {
    player.level = 4;
    playFirstRound();
    // The message stands for a finished purchase, so no shop needs to be open. The match was
    // waiting at Continue and must still be waiting afterwards.
    test.world().find("Main Camera")->sendMessage("AnimInApp", std::string("Pelvaro3D-Helps"));
    EXPECT_EQ(test.preferences.getInt("speedUps"), 2);
    EXPECT_TRUE(match().round.waitForContinue);

    tap("Dugme shop");
    tap("Inapp Energija");
    EXPECT_TRUE(match().modes.InAppOut);
    EXPECT_FALSE(test.world().tryFind("Inapp Energija"));
    EXPECT_EQ(test.preferences.getInt("energy"), kFullEnergy);
    EXPECT_TRUE(match().round.waitForContinue);
    using testing::Contains, testing::ElementsAre;
    // The report joins the pack's name and the player's level, here 4, into one argument:
    // "help_4".
    EXPECT_THAT(test.activity.calls, Contains(ElementsAre("BoughtInApp", "help_4")));
    EXPECT_THAT(test.activity.calls, Contains(ElementsAre("BoughtInApp", "energy_4")));
}

TEST_F(Panels, QuittingResetsTheBoard) {
    playFirstRound();
    // "No" comes after "Yes", and the flag checked next shows that it cannot take the decision
    // back.
    for (const char* button : {"Dugme profil2", "Dugme main", "Yes", "No"}) tap(button);
    EXPECT_TRUE(match().modes.disconectBool);
    test.stepSeconds(1.1F);
    EXPECT_TRUE(isReturningToMenu());
    for (const Racer& racer : match().racers) EXPECT_EQ(racer.position(), 0);
}

TEST_F(Panels, AWinPaysOnce) {
    load();
    finish("auto1");
    // A second end, this time a loss, must change nothing. A loss pays 5 coins, so counting both
    // would give 35 and not 30.
    finish("player2");
    test.stepSeconds(3.1F);
    EXPECT_EQ(test.preferences.getInt("coins"), 30);
    EXPECT_EQ(test.preferences.getInt("level"), 2);
    EXPECT_EQ(test.preferences.getInt("expiriance"), 150);
    EXPECT_EQ(test.preferences.getInt("gamesWon"), 1);
    EXPECT_EQ(test.preferences.getString("achievements"), "1|2|2|2|0|0|0|0|1|0|0|1|0|1|1|0|2|2");
}

TEST_F(Panels, ALossPaysItsCoinsAndLeadsPastAnOpenPauseMenuToOneGift) {
    player.expiriance = 40;
    playFirstRound();
    tap("Dugme profil2");
    finish("player3");
    test.stepSeconds(3.1F);
    // The first round's right answer brings 3 coins and the loss brings 5.
    EXPECT_EQ(player.coins, 3 + 5);
    // 50 after the answer is not above the need of 50, but 70 is, and a loss does not report its level.
    EXPECT_EQ(test.preferences.getInt("level"), 2);
    // The start of 40, 10 for the answer and 20 for the loss make 70. The level takes its need of
    // 50 and leaves 20.
    EXPECT_EQ(test.preferences.getInt("expiriance"), 20);
    EXPECT_THAT(test.activity.calls, testing::Not(testing::Contains(testing::Contains("LevelUp"))));

    tap("No");  // anywhere turns the card
    // Fixes the next random draw, which makes the gift a stop. The script has to be set before the
    // tap that draws.
    test.world().random().script({44});
    tap("poklon1");
    // The second tap on the opened gift must give nothing, so the count of stops stays at 1.
    tap("poklon1");
    EXPECT_EQ(test.preferences.getInt("stops"), 1);
    test.stepSeconds(3.1F);
    EXPECT_TRUE(isReturningToMenu());
}

TEST_F(Panels, ALoginThroughTheActivityPostsAndHoldsTheInputForFiveSeconds) {
    load();
    Object& controller = match().controller.object();
    controller.sendMessage("LogedIn", "no separator");
    EXPECT_EQ(player.tokens, 0);
    // The part after the bar is the name, cut to nine characters. Cyrillic letters take two bytes
    // each in UTF-8, so a cut by bytes would come out shorter.
    controller.sendMessage("LogedIn", "77|Ђорђе Петровић");
    EXPECT_EQ(test.preferences.getString("name"), "Ђорђе Пет");
    EXPECT_EQ(player.tokens, 2);
    // The same tap is made twice. It is ignored during the hold after the login and opens the shop
    // once five seconds have passed.
    tap("Dugme shop");
    EXPECT_FALSE(match().modes.InAppOut);
    test.stepSeconds(5);
    tap("Dugme shop");
    EXPECT_TRUE(match().modes.InAppOut);
}

TEST_F(Panels, ALossThatRaisesTheLevelPaysItsCoinsToo) {
    // No question is answered here, so the loss alone adds 20. That makes 65, which is above the
    // need of 50.
    player.expiriance = 45;
    load();
    finish("player2");
    test.stepSeconds(3.1F);
    EXPECT_EQ(test.preferences.getInt("level"), 2);
    EXPECT_EQ(test.preferences.getInt("coins"), 5);
}

// The parameter is a seed, so a failing run can be repeated from its number.
class AimlessPlayer : public Panels, public testing::WithParamInterface<int> {};

TEST_P(AimlessPlayer, AlwaysGetsBackToTheMenu) {
    // The play button is listed twice and is therefore drawn twice as often. "Yes" is not in the
    // list, so the way back to the menu has to come from the match itself and not from quitting.
    constexpr std::array kButtons{"Dugme veliko play",
                                  "Dugme veliko play",
                                  "slot 1/odgovor",
                                  "slot 2/odgovor",
                                  "slot 3/odgovor",
                                  "slot 4/odgovor",
                                  "Dugme pomoc 2x",
                                  "Dugme pomoc pitanje",
                                  "Dugme Slow",
                                  "Dugme stop",
                                  "Odbaci",
                                  "Prihvati",
                                  "Dugme profil2",
                                  "Dugme back profil",
                                  "Dugme main",
                                  "No",
                                  "Dugme shop",
                                  "Inapp dugme",
                                  "Dugme back inapp",
                                  "Plane75",
                                  "buy energy2",
                                  "Wheel Centar",
                                  "Aparat back",
                                  "dontShare",
                                  "poklon1"};
    Random whim(GetParam());
    // Even seeds go through the tutorial, odd ones do not.
    if (GetParam() % 2 == 0) test.preferences.remove("Tutorial");
    // Braced initialisers are evaluated from left to right, so the draws keep their order and a
    // seed gives the same player each time. The player has to be in place before load().
    player = {.level = 5 * whim.range(1, 3),
              .speedUps = 9,
              .tokens = 3,
              .shortcuts = 2,
              .energy = whim.range(0, 26),
              .coins = whim.range(0, 300)};
    load();
    // The match gets a generator of its own, apart from the one that picks the buttons. A change
    // in how often the match draws leaves the series of whims as it was.
    test.world().random() = Random(GetParam());
    // Three hours of the world's time are the limit, so a match that gets stuck fails instead of
    // running for ever.
    while (!isReturningToMenu() && test.world().time() < 3 * 3600) {
        tap(kButtons.at(whim.range(0, std::ssize(kButtons))));
        test.step(whim.range(0, 8));
        ASSERT_GE(match().round.waitForOthers, 0);
        ASSERT_GE(player.coins, 0);
    }
    EXPECT_TRUE(isReturningToMenu());
}

// The end of the range is excluded: seeds 0 to 11, six of them with the tutorial.
INSTANTIATE_TEST_SUITE_P(Seeds, AimlessPlayer, testing::Range(0, 12));

}  // namespace
}  // namespace pelvaro
