// Somebody who taps whatever is in reach, leaves and comes back, and presses the back key, must find the way
// back to the menu from wherever that leaves the match.
#include <gmock/gmock.h>

#include "platform/base/random.h"
#include "player/player.h"
#include "support/folders.h"

namespace pelvaro {
namespace {

using testing::IsEmpty;

class AimlessTaps : public testing::TestWithParam<int> {};

TEST_P(AimlessTaps, NeverLeaveTheMatchWithoutAWayOut) {
    const int seed = GetParam();
    Driver driver({.assets = bakedAssets(), .seed = static_cast<std::uint64_t>(seed)});
    Random whim(seed);
    Player player(driver);
    // Every other one has played the tutorial match.
    if (seed % 2 == 1) player.playMatch();
    player.playUntil([&] { return driver.scene() == "Play"; });

    std::vector<std::string> tapped;
    for (int turn = 0; turn < 300 && driver.scene() == "Play"; ++turn) {
        const std::vector<SeenButton> buttons = driver.buttons();
        if (!buttons.empty() && whim.range(0, 3) > 0) {
            const SeenButton& button = buttons.at(whim.range(0, static_cast<int>(buttons.size())));
            // Quitting would end the search too soon.
            if (button.name == "Yes" && whim.range(0, 4) > 0) continue;
            tapped.push_back(button.parent + "/" + button.name);
            driver.tap(button.point);
        }
        if (whim.range(0, 20) == 0) {
            driver.setInBackground(true);
            driver.setInBackground(false);
        }
        if (whim.range(0, 15) == 0) driver.back();
        driver.step(whim.range(0, 90));
    }
    EXPECT_NO_THROW(player.goToMenu()) << testing::PrintToString(tapped);
    EXPECT_THAT(driver.faults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, AimlessTaps, testing::Range(1, 7));

}  // namespace
}  // namespace pelvaro
