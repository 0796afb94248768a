// What tools are told of the race must agree with what is drawn.
#include <gmock/gmock.h>

#include "match/race_report.h"
#include "player/player.h"
#include "support/folders.h"

namespace pelvaro {
namespace {

TEST(RaceReport, AVehicleHaltedAtTheSlotMachineStaysPutWhenTheMatchEnds) {
    Driver driver({.assets = bakedAssets(), .seed = 4});
    Player player(driver);
    const auto race = [&] { return reportRace(driver.world()); };
    player.playUntil([&] { return race() && race()->move > 0; });
    driver.step(2 * kFramesPerSecond);

    driver.send("Main Camera", "CasinoTriggered");
    driver.step(10);
    // The ten frames let the halt take effect before the place is read. A place above 0 shows that
    // the vehicle had left the line.
    const float halted = race()->positions[kHuman];
    ASSERT_GT(halted, 0);
    driver.send("Main Camera", "TheEnd", "player2");
    // Five seconds give a vehicle set going again by the end time to leave the margin of 1.5.
    driver.step(5 * kFramesPerSecond);

    ASSERT_TRUE(race()->over);
    EXPECT_NEAR(race()->positions[kHuman], halted, 1.5F);
}

}  // namespace
}  // namespace pelvaro
