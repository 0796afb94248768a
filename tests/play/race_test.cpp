// Whole matches, from launch and by taps alone, each after the first match that every player meets.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "game/game_state.h"
#include "match/match_end.h"
#include "match/race_report.h"
#include "platform/components/animation.h"
#include "player/player.h"
#include "race_witness.h"
#include "steps/steps.h"
#include "support/folders.h"
#include "turns/prizes.h"
#include "turns/race_rules.h"
#include "turns/stage/hints.h"

namespace pelvaro {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kTurbo = "Gameplay torba/Dugme pomoc 2x";
constexpr std::string_view kRemoveAnswer = "Gameplay torba/Dugme pomoc pitanje";
constexpr std::string_view kSlow = "Gameplay torba/Dugme Slow";
constexpr std::string_view kStop = "Gameplay torba/Dugme stop";

class Race : public testing::Test {
protected:
    ~Race() override {
        EXPECT_THAT(driver.faults(), IsEmpty());
        if (seen) expectFairRounds();
    }

    PlayerInfo& profile() { return driver.game().state().progress.player; }
    int stored(std::string_view key) { return driver.preferences().getInt(key); }

    // The tutorial match, from launch to the menu, which every later match follows.
    void playFirstMatch() { Player(driver).playMatch(); }
    // Watches the next match, and plays it through to the menu.
    void playWatched(Habits habits) {
        seen.emplace(driver);
        player.emplace(driver, habits);
        player->playMatch();
    }
    std::vector<std::int64_t> framesOfTaps(std::string_view button) const {
        std::vector<std::int64_t> frames;
        for (const Player::Tap& tap : player->taps()) {
            if (tap.button == button) frames.push_back(tap.frame);
        }
        return frames;
    }
    // The round under way at that frame, or the next one to begin.
    const RoundSeen* roundAt(std::int64_t frame) const {
        const auto found = std::ranges::find_if(
            seen->rounds, [&](const RoundSeen& round) { return round.endedAt >= frame; });
        return found == seen->rounds.end() ? nullptr : &*found;
    }

    // Every match starts from the line, and every move of the human's is as long as its question earned.
    void expectFairRounds() const {
        ASSERT_FALSE(seen->rounds.empty());
        EXPECT_THAT(seen->rounds.front().from, Each(0.0F));
        for (const RoundSeen& round : seen->rounds) {
            SCOPED_TRACE(testing::Message() << "the round from frame " << round.beganAt);
            EXPECT_EQ(round.humanMove, moveLength(round.attempts, round.seconds, round.turbo, round.slowed));
            if (round.stopped) {
                EXPECT_EQ(round.attempts, 0);
                EXPECT_EQ(round.to[kHuman], round.from[kHuman]);
            }
        }
    }

    Driver driver{{.assets = bakedAssets(), .seed = 1}};
    std::optional<RaceWitness> seen;
    std::optional<Player> player;
};

TEST_F(Race, TheFirstMatchTeachesItsHintsAndTheSecondDoesNot) {
    playWatched({});
    EXPECT_EQ(seen->matchesEnded, 1);
    const auto text = [&](Hint hint) { return seen->hints.at(static_cast<std::size_t>(hint)); };
    ASSERT_GE(seen->hintsShown.size(), 4);
    EXPECT_THAT(
        std::vector(seen->hintsShown.begin(), seen->hintsShown.begin() + 4),
        ElementsAre(text(Hint::Continue), text(Hint::Helps), text(Hint::Crossroads), text(Hint::Traps)));
    // The hint at the first crossroads has the shortcut taken.
    ASSERT_FALSE(seen->clipChanges.empty());
    EXPECT_EQ(seen->clipChanges.front().to, "Precica1");
    EXPECT_EQ(stored("gamesWon"), 1);
    // The casino stays shut at its first pass ever, whatever the tokens.
    EXPECT_EQ(seen->casinoVisits, 0);
    EXPECT_GT(profile().tokens, 0);
    EXPECT_TRUE(driver.preferences().has("kazino"));
    expectFairRounds();

    playWatched({});
    EXPECT_EQ(seen->matchesEnded, 1);
    EXPECT_THAT(seen->hintsShown, IsEmpty());
}

TEST_F(Race, ATakenGiftWithdrawsTheOfferToShareAndShowsWhatItHeld) {
    Player(driver).playUntilItSees("poklon2");
    EXPECT_TRUE(driver.canTap("Dugme face"));
    const Vec2 gift = *pointToTap(driver.world(), "poklon2");
    driver.tap(gift);
    driver.tap(gift);
    waitSeconds(driver, 0.5);
    EXPECT_FALSE(driver.canTap("Dugme face"));
    // The gift was taken as soon as it could be, while the card was still turning, which goes on.
    EXPECT_EQ(driver.world().find("KRAJ kartica/card")->localScale(), Vec3(1));

    // The second click of a double click left the card, but a click once the prize has risen takes it away.
    const auto leaving = [&] {
        return driver.world().find(kEndCard)->animation().isPlaying("Kraj kartica odlazi");
    };
    EXPECT_FALSE(leaving());
    waitSeconds(driver, 0.7);
    driver.tap(gift);
    EXPECT_TRUE(leaving());
}

class Shortcuts : public Race, public testing::WithParamInterface<bool> {};

TEST_P(Shortcuts, AreOfferedAtEachJunctionAndLeftAtTheirExits) {
    const bool takes = GetParam();
    playFirstMatch();
    playWatched({.takesShortcuts = takes});
    EXPECT_THAT(seen->crossroads, ElementsAre("Precica1", "Precica2", "Precica3", "Precica4"));
    if (!takes) {
        EXPECT_THAT(seen->clipChanges, IsEmpty());
        // Nor does the halt cost distance: each move eases out about 12.3 frames short, as always, and a halt
        // resumes within a frame of where it was made.
        for (const RoundSeen& round : seen->rounds) {
            EXPECT_NEAR(round.to[kHuman] - round.from[kHuman], round.humanMove - 12.3, 1) << round.beganAt;
        }
        return;
    }
    ASSERT_EQ(seen->clipChanges.size(), 2 * kShortcuts.size());
    for (std::size_t index = 0; index < kShortcuts.size(); ++index) {
        const Shortcut& shortcut = kShortcuts.at(index);
        SCOPED_TRACE(shortcut.clip);
        const ClipChange& onto = seen->clipChanges.at(2 * index);
        const ClipChange& off = seen->clipChanges.at(2 * index + 1);
        EXPECT_EQ(onto.to, shortcut.clip);
        EXPECT_NEAR(onto.positionAfter, static_cast<float>(shortcut.entry), 5);
        EXPECT_EQ(off.to, kMainRoute);
        EXPECT_NEAR(off.positionBefore, static_cast<float>(shortcut.entry) + shortcut.frames, 5);
        EXPECT_NEAR(off.positionAfter, static_cast<float>(shortcut.humanReentry), 5);
    }
}

INSTANTIATE_TEST_SUITE_P(TakenOrRefused, Shortcuts, testing::Bool());

class Casino : public Race, public testing::WithParamInterface<bool> {};

// Each spin takes a token and pays one prize of the wheel.
TEST_P(Casino, IsEnteredWithTokensAndPaysForEverySpin) {
    const bool spins = GetParam();
    playFirstMatch();
    playWatched({.spins = spins});
    EXPECT_EQ(seen->casinoVisits, 1);
    if (!spins) {
        EXPECT_THAT(seen->spins, IsEmpty());
        return;
    }
    ASSERT_FALSE(seen->spins.empty());
    for (const Spin& spin : seen->spins) {
        std::vector<std::pair<std::optional<Item>, int>> gains;
        for (const Item item :
             {Item::Shortcut, Item::Turbo, Item::Token, Item::Stop, Item::Slow, Item::Remove}) {
            const ProfileCount count = kindOf(item).count;
            const int gain = spin.after.*count - spin.before.*count + (item == Item::Token ? 1 : 0);
            if (gain != 0) gains.emplace_back(item, gain);
        }
        if (spin.after.coins != spin.before.coins)
            gains.emplace_back(std::nullopt, spin.after.coins - spin.before.coins);
        ASSERT_EQ(gains.size(), 1);
        bool onTheWheel = false;
        for (int draw = 0; draw < 100; ++draw) {
            onTheWheel |=
                slotPrizeFor(draw).item == gains[0].first && slotPrizeFor(draw).amount == gains[0].second;
        }
        EXPECT_TRUE(onTheWheel) << gains[0].second;
    }
    // It leaves after five spins, or with the last token.
    EXPECT_TRUE(seen->spins.size() == 5 || seen->spins.back().after.tokens == 0) << seen->spins.size();
}

INSTANTIATE_TEST_SUITE_P(SpunOrLeft, Casino, testing::Bool());

TEST_F(Race, EveryPowerUpHasItsEffectAndTheOpponentsStrikeBack) {
    playFirstMatch();
    playWatched({.takesShortcuts = true, .usesHelps = true, .usesTraps = true});

    for (const std::string_view help : {kTurbo, kRemoveAnswer}) {
        SCOPED_TRACE(help);
        ASSERT_FALSE(framesOfTaps(help).empty());
        for (const std::int64_t frame : framesOfTaps(help)) {
            const RoundSeen* round = roundAt(frame);
            if (round == nullptr) continue;  // in the last round, which the finish ends
            // The player always knows the answer, so only the help takes others off the card.
            EXPECT_TRUE(help == kTurbo ? round->turbo : round->usedUp > 1) << frame;
        }
    }

    ASSERT_FALSE(framesOfTaps(kSlow).empty());
    for (const std::int64_t frame : framesOfTaps(kSlow)) {
        const RoundSeen* round = roundAt(frame);
        if (round == nullptr) continue;  // the match was over
        for (int opponent = 1; opponent < kPlayers; ++opponent) {
            // An unslowed move is at least 170 frames long, 255 with turbo.
            EXPECT_LT(round->moves.at(opponent), round->turbos.at(opponent) ? 255 : 170) << frame;
        }
    }
    ASSERT_FALSE(framesOfTaps(kStop).empty());
    for (const std::int64_t frame : framesOfTaps(kStop)) {
        const RoundSeen* round = roundAt(frame);
        if (round == nullptr) continue;
        const int stopped = round->bestOpponent;
        EXPECT_EQ(round->moves.at(stopped), -1) << frame;
        EXPECT_EQ(round->to.at(stopped), round->from.at(stopped)) << frame;
        EXPECT_EQ(*std::ranges::max_element(round->from.begin() + 1, round->from.end()),
                  round->from.at(stopped));
    }

    // Far in the lead, the human is slowed and stopped in turn: the moves show it.
    EXPECT_TRUE(std::ranges::any_of(
        seen->rounds, [](const RoundSeen& round) { return round.slowed && round.attempts > 0; }));
    EXPECT_TRUE(std::ranges::any_of(seen->rounds, &RoundSeen::stopped));
}

class Energy : public Race, public testing::WithParamInterface<bool> {};

// A player who lets every question run out loses, and runs out of energy on the way.
TEST_P(Energy, RunsOutAndIsBoughtOrWaitedFor) {
    const bool buys = GetParam();
    playFirstMatch();
    playWatched({.skill = Skill::Absent, .buysEnergy = buys});
    EXPECT_EQ(seen->matchesEnded, 1);
    EXPECT_EQ(stored("gamesWon"), 1);
    EXPECT_EQ(seen->lowestEnergy, 0);
    EXPECT_GE(seen->energyOffers, 1);
    EXPECT_GE(seen->questionsAfterAnOffer, 1);
    EXPECT_EQ(framesOfTaps("buy energy2").empty(), !buys);
    EXPECT_EQ(framesOfTaps("Plane75").empty(), buys);
}

INSTANTIATE_TEST_SUITE_P(BoughtOrAwaited, Energy, testing::Bool());

// Quitting halfway along a shortcut, where the board is furthest from its start.
TEST_F(Race, QuittingFromThePauseMenuLeadsToTheMenuAndAFreshBoard) {
    playFirstMatch();
    Player quitter(driver, {.takesShortcuts = true});
    quitter.playUntil([&] {
        const std::optional<RaceReport> race = reportRace(driver.world());
        return race && race->waiting && race->routes[kHuman] != kMainRoute;
    });
    tapAndSettle(driver, "Dugme profil2");
    tapAndSettle(driver, "Dugme main");
    driver.tapWhenReady("Yes");
    waitForScene(driver, "Menu");
    EXPECT_EQ(stored("gamesWon"), 1);

    playWatched({});
    EXPECT_EQ(seen->matchesEnded, 1);
    // The human starts on the main route, and keeps to it.
    EXPECT_THAT(seen->clipChanges, IsEmpty());
}

}  // namespace
}  // namespace pelvaro
