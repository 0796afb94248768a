/*
 * Switches music and sounds off in the running game, then launches a second Driver on the same
 * save folder to check that the silence was stored. Taps on the menu serve as the probe for
 * sounds, and the theme's audio as the one for music.
 */
#include <gmock/gmock.h>

#include "platform/runtime.h"
#include "steps/steps.h"
#include "support/folders.h"

namespace pelvaro {
namespace {

using testing::IsEmpty;

bool themePlays(Driver& driver) { return driver.world().find("menuMusic")->audio().isPlaying(); }

// Taps about the menu, as somebody would who listens for a sound.
std::vector<std::string> soundsOfATourOfTheMenu(Driver& driver) {
    // Drops what was heard before, so the list returned holds this tour alone.
    driver.soundsPlayed().clear();
    tapAndSettle(driver, "Dugme profil");
    tapAndSettle(driver, "Dugme back profil");
    return driver.soundsPlayed();
}

TEST(Switches, SilenceMusicAndSoundsAtOnceAndAfterARestart) {
    const ScratchFolder save;
    {
        Driver driver({.assets = bakedAssets(), .saveFolder = save.path()});
        launchToMenu(driver);
        EXPECT_TRUE(themePlays(driver));
        // Shows that the tour is audible at first; without this, the empty list expected later
        // would prove nothing.
        EXPECT_THAT(soundsOfATourOfTheMenu(driver), testing::Not(IsEmpty()));

        tapAndSettle(driver, "Dugme setup");
        tapAndSettle(driver, "Dugme muzika");
        EXPECT_FALSE(themePlays(driver));
        tapAndSettle(driver, "Dugme sound");
        tapAndSettle(driver, "Dugme back2");
        EXPECT_THAT(soundsOfATourOfTheMenu(driver), IsEmpty());
        driver.setInBackground(true);
        EXPECT_THAT(driver.faults(), IsEmpty());
    }

    Driver driver({.assets = bakedAssets(), .saveFolder = save.path()});
    // Cleared before the launch to the menu, so its sounds count too.
    driver.soundsPlayed().clear();
    launchToMenu(driver);
    EXPECT_FALSE(themePlays(driver));
    leaveMenuForMatch(driver);
    waitSeconds(driver, 10);
    EXPECT_THAT(driver.soundsPlayed(), IsEmpty());
    EXPECT_THAT(driver.faults(), IsEmpty());
}

}  // namespace
}  // namespace pelvaro
