// What a match does while the player looks away from it: the pause menu, and the background.
#include <gmock/gmock.h>

#include "match/race_report.h"
#include "platform/runtime.h"
#include "player/player.h"
#include "progress/loading_indicator.h"
#include "steps/steps.h"
#include "support/folders.h"

namespace pelvaro {
namespace {

using testing::IsEmpty;

class MatchPause : public testing::Test {
protected:
    ~MatchPause() override { EXPECT_THAT(driver.faults(), IsEmpty()); }

    bool hintStands() {
        return driver.world().find("Tutorial text")->animation().isPlaying("Tutorial Animation Loop");
    }

    Driver driver{{.assets = bakedAssets(), .seed = 4}};
    Player player{driver};
};

TEST_F(MatchPause, TheSwitchesTurnTheRecordPlayerAndItsNotes) {
    player.playUntil([&] {
        const std::optional<RaceReport> race = reportRace(driver.world());
        return race && race->waiting;
    });
    tapAndSettle(driver, "Dugme profil2");
    const ObjectRef recordPlayer = driver.world().find("Meni gramfon");
    const ParticleSystem& notes = recordPlayer->particlesInChildren();
    struct Case {
        const char* button;
        const char* clip;  // or nothing, for a record player at rest
    };
    tapAndSettle(driver, "Dugme sound");
    for (const auto& [button, clip] : {Case{"Dugme muzika", nullptr},
                                       {"Dugme muzika", "Gramofon muzika"},
                                       {"Dugme sound", "Gramofon muzika"},
                                       {"Dugme muzika", "Gramofon zvuk"},
                                       {"Dugme sound", nullptr}}) {
        tapAndSettle(driver, button);
        SCOPED_TRACE(button);
        EXPECT_TRUE(clip == nullptr ? !recordPlayer->animation().isPlaying()
                                    : recordPlayer->animation().isPlaying(clip));
        EXPECT_EQ(notes.isPlaying(), clip != nullptr);
    }
    tapAndSettle(driver, "Dugme back profil");
    player.goToMenu();
}

TEST_F(MatchPause, ThePauseMenuCaptionsTheInventoryInTheChosenLanguage) {
    driver.preferences().setString("IzabraniJezik", "_de");
    player.playUntil([&] {
        const std::optional<RaceReport> race = reportRace(driver.world());
        return race && race->waiting;
    });
    tapAndSettle(driver, "Dugme profil2");
    EXPECT_EQ(textOf(driver, "InvertoryText"), "Inventar");
    tapAndSettle(driver, "Dugme back profil");
    player.goToMenu();
}

// The ring is drawn above everything. The profile closes only after the shop that it opens has come in.
TEST_F(MatchPause, TheLoadingRingStandsAsideWhileAPanelIsOut) {
    player.playUntil([&] {
        const std::optional<RaceReport> race = reportRace(driver.world());
        return race && race->waiting;
    });
    showLoading(driver.world());
    const auto ringShows = [&] { return driver.world().find("Loading")->effectiveOpacity() > 0; };
    waitSeconds(driver, 1);
    ASSERT_TRUE(ringShows());
    tapAndSettle(driver, "Dugme profil2");
    EXPECT_FALSE(ringShows());
    tapAndSettle(driver, "Inapp dugme");
    EXPECT_FALSE(ringShows()) << "the shop is out once the profile has gone";
    tapAndSettle(driver, "Dugme back inapp");
    EXPECT_TRUE(ringShows());
    hideLoading(driver.world());
    player.goToMenu();
}

// The shop can be opened in the moment between Continue and the answers: the question waits for it to close.
TEST_F(MatchPause, AQuestionWaitsForAShopOpenedJustBeforeIt) {
    player.playUntil([&] {
        const std::optional<RaceReport> race = reportRace(driver.world());
        return race && race->waiting && !race->over && driver.canTap("Dugme veliko play");
    });
    driver.tap("Dugme veliko play");
    driver.tapWhenReady("Dugme shop");
    ASSERT_TRUE(driver.stepUntil([&] { return reportRace(driver.world())->question.has_value(); }));
    waitSeconds(driver, 8);
    tapAndSettle(driver, "Dugme back inapp");
    EXPECT_GE(reportRace(driver.world())->seconds, 18);
    player.goToMenu();
}

// The hint of the helps holds the countdown, and the return must not leave it holding everything else.
TEST_F(MatchPause, AReturnFromTheBackgroundSendsATutorialHintAway) {
    player.playUntil([&] {
        const std::optional<RaceReport> race = reportRace(driver.world());
        return race && race->open && hintStands() && driver.canTap("Gameplay torba/Dugme pomoc 2x");
    });
    driver.setInBackground(true);
    driver.setInBackground(false);
    waitSeconds(driver, 2);
    EXPECT_FALSE(hintStands());
    EXPECT_FALSE(reportRace(driver.world())->open);
    player.goToMenu();
}

}  // namespace
}  // namespace pelvaro
