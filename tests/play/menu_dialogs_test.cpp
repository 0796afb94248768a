// Two of the menu's dialogs can be open at once; the one that has the input must be within reach.
#include <gmock/gmock.h>

#include "player/player.h"
#include "support/folders.h"

namespace pelvaro {
namespace {

TEST(MenuDialogs, TheRatePromptOverTheQuitDialogCanBeAnswered) {
    Driver driver({.assets = bakedAssets(), .seed = 2});
    // The launch counts one, the return from the background another, and the fifth asks.
    driver.preferences().setInt("rateNum", 3);
    Player player(driver);
    player.goToMenu();

    driver.back();
    ASSERT_TRUE(driver.stepUntil([&] { return player.sees("panel/No"); }, 120));
    driver.setInBackground(true);
    driver.step();
    driver.setInBackground(false);

    ASSERT_TRUE(driver.stepUntil([&] { return player.sees("No2"); }, 120));
    player.goToMenu();
    EXPECT_THAT(driver.faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace pelvaro
