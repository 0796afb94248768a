// What the match shows must agree with what it does.
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "game/game_state.h"
#include "match/manager.h"
#include "match/race_report.h"
#include "platform/runtime.h"
#include "steps/steps.h"
#include "support/folders.h"
#include "turns/prizes.h"

namespace pelvaro {
namespace {

using testing::IsEmpty;

constexpr std::string_view kContinue = "Dugme veliko play";

// Each test starts inside a match, which the constructor enters by way of the menu. The seed is
// fixed, so that the draws repeat from run to run.
class MatchScreen : public testing::Test {
protected:
    MatchScreen() {
        launchToMenu(driver);
        leaveMenuForMatch(driver);
    }
    ~MatchScreen() override { EXPECT_THAT(driver.faults(), IsEmpty()); }

    ObjectRef find(std::string_view name) { return driver.world().find(name); }

    // What the player has of the thing a prize pays in: the count of its item, or the coins when
    // the prize names no item. It reads the game's state, not the screen.
    int owned(const SlotPrize& prize) {
        PlayerInfo& player = driver.game().state().progress.player;
        return prize.item ? player.*kindOf(*prize.item).count : player.coins;
    }

    void answerRightly() {
        ASSERT_TRUE(driver.stepUntil([&] { return reportRace(driver.world())->open; }));
        // The answers count from 0 and the slots from 1: when correct is 2, the tap goes to
        // "Slot3/odgovor".
        driver.tapWhenReady("Slot" + std::to_string(reportRace(driver.world())->correct + 1) + "/odgovor");
    }

    // An arrow points down: what a tap meets a little below its tip.
    void expectArrowOver(std::string_view arrow, std::string_view button) {
        ASSERT_TRUE(driver.stepUntil([&] { return driver.canTap(button); })) << button;
        waitSeconds(driver, 1);
        EXPECT_TRUE(find(arrow)->renderer().enabled) << arrow;
        const Vec3 belowTip = find(arrow)->position() + Vec3(0, -1.3F, 0);
        const Camera& camera = find("Main Camera")->camera();
        // Asks the camera what a tap at that point would meet. A miss compares as an empty name,
        // so it fails with a message instead of following a null reference.
        const ObjectRef hit = camera.pick(camera.worldToScreen(belowTip).value_or(Vec2(0)));
        EXPECT_EQ(hit ? hit->name() : "", button);
    }

    Driver driver{{.assets = bakedAssets(), .seed = 1}};
};

// One match is played on from arrow to arrow, so each check rests on the taps before it: an
// answer, Continue, the 2x help, a second answer, Prihvati.
TEST_F(MatchScreen, TutorialArrowsPointAtTheirButtons) {
    answerRightly();
    expectArrowOver("Tutorial strelica", kContinue);
    driver.tap(kContinue);

    expectArrowOver("Tutorial strelica2", "Dugme pomoc 2x");
    expectArrowOver("Tutorial strelica3", "Dugme pomoc pitanje");
    ASSERT_TRUE(driver.stepUntil([&] { return reportRace(driver.world())->open; }));
    driver.tap("Dugme pomoc 2x");
    answerRightly();

    expectArrowOver("Tutorial strelica4", "Prihvati");
    EXPECT_TRUE(driver.canTap("Odbaci"));
    driver.tap("Prihvati");

    expectArrowOver("Tutorial strelica2", "Dugme Slow");
    expectArrowOver("Tutorial strelica3", "Dugme stop");
}

TEST_F(MatchScreen, TheWheelStopsOnThePrizeThatIsPaid) {
    answerRightly();
    waitSeconds(driver, 4);
    driver.send("Main Camera", "CasinoTriggered");

    std::set<int> stops;
    for (int spin = 0; spin < 5; ++spin) {
        ASSERT_TRUE(driver.stepUntil([&] { return driver.canTap("Wheel Centar"); }));
        waitSeconds(driver, 0.7);
        driver.tap("Wheel Centar");
        // The waits are matched to the wheel. By now it must stand still but not yet have paid,
        // since the count before is read next; the payment must then arrive within the following
        // half second.
        waitSeconds(driver, 2.6);

        const float angle = find("Holder rotor")->eulerAngles().z;
        const SlotPrize* shown = nullptr;
        // Finds the prize from the angle alone, by going through the draws 0 to 99 and comparing
        // where each one's prize lies on the wheel.
        for (int draw = 0; draw < 100; ++draw) {
            const SlotPrize& prize = slotPrizeFor(draw);
            // The remainder takes the shorter way round: 359.8 against a prize at 0 gives -0.2,
            // which matches, where a plain difference would give 359.8.
            if (std::abs(std::remainder(angle - static_cast<float>(prize.ugao), 360.0F)) < 0.5F)
                shown = &prize;
        }
        ASSERT_NE(shown, nullptr) << "between two prizes, at " << angle;
        const int before = owned(*shown);
        waitSeconds(driver, 0.5);
        EXPECT_EQ(owned(*shown), before + shown->amount) << shown->logged;
        stops.insert(shown->ugao);
    }
    // A wheel stuck on one prize, and paying it, would pass all the checks above.
    EXPECT_GT(stops.size(), 1U);
}

TEST_F(MatchScreen, TheTurbosMarkInTheRankingStandsBesideATrapsRatherThanUnderIt) {
    const Racer& human = (*driver.world().all<Manager>().begin())->match().human();
    const auto x = [&](Effect effect) { return human.markOf(effect)->position().x; };
    human.setMark(Effect::Speed, true);
    // Taken before a trap's mark is set, as the place to which the turbo's mark must return. No
    // frame is stepped in this test, so setMark itself has to move the marks.
    const float alone = x(Effect::Speed);
    EXPECT_NEAR(alone, x(Effect::Slow), 0.01F) << "alone, it stands where a trap's mark would";
    for (const Effect trap : {Effect::Slow, Effect::Stop}) {
        human.setMark(trap, true);
        EXPECT_GT(x(Effect::Speed) - x(trap), 0.6F);
        human.setMark(trap, false);
        EXPECT_EQ(x(Effect::Speed), alone);
    }
}

}  // namespace
}  // namespace pelvaro
