/*
 * Runs the opening scene: choosing a language on the ring of flags, the request for the date, and
 * the planet's trip to the match and back. The fixture launches the scene and answers the request,
 * and the tests then steer by taps and frames. The chosen language is read from the preferences
 * after the menu has been entered.
 */
#include "menu_fixture.h"

namespace pelvaro {
namespace {

class FirstScene : public MenuTest {
protected:
    std::string languageAfterResting() {
        // Two seconds let the ring stop, so that the play button is not pressed between two flags.
        stepSeconds(2);
        enterMenu();
        return preferences.getString("IzabraniJezik");
    }
};

TEST_F(FirstScene, OpensOnTheSavedLanguageAndTheRingGoesAllTheWayRound) {
    preferences.setString("IzabraniJezik", "_tur");
    launch();
    tap("Dugme skrolLevo");
    EXPECT_EQ(languageAfterResting(), "_po");
    EXPECT_EQ(text("optionsText"), "po16");
}

TEST_F(FirstScene, QuickTapsOnAnArrowMoveOneFlagEach) {
    launch();
    for (int i = 0; i < 5; ++i) {
        tap("Dugme skrolDesno");
        step(7);
    }
    EXPECT_EQ(languageAfterResting(), "_zh");
}

TEST_F(FirstScene, AHeldArrowAndADragBothComeToRestOnAFlag) {
    // Six neighbouring lengths make the arrow's release fall at different points between two
    // flags.
    for (int frames = 50; frames < 56; ++frames) {
        launch();
        press("Dugme skrolDesno");
        step(frames);
        release();
        EXPECT_NE(languageAfterResting(), "") << frames;
        quitRun();
    }
    // Preferences outlive quitRun(), so the language saved by the loop has to go before the drag.
    preferences.remove("IzabraniJezik");
    launch();
    press("ScrollZone");
    world().input().movePointer({1260, 540});
    step();
    release();
    // 44 / 16.25 is about 2.7 flags, so the glide alone would end between two.
    EXPECT_EQ(languageAfterResting(), "_it") << "it glides for 44 frames, and a flag takes 16.25";
}

TEST_F(FirstScene, PlayBetweenTwoFlagsLeadsToAnEnglishMenu) {
    launch();
    tap("Dugme skrolDesno");
    // Five frames are less than a third of the way to the next flag.
    step(5);
    enterMenu();
    EXPECT_EQ(text("optionsText"), "en16");
}

TEST_F(FirstScene, OnlyAFailedRequestMeansNoConnection) {
    launch("rubbish");
    EXPECT_FALSE(progress.clock.cantFindConnection);
    EXPECT_EQ(progress.clock.currentDate, kZeroDate);

    // Loading the scene again sends a new request, which this time fails.
    world().loadScene("Intro");
    http.failLast("no route");
    stepSeconds(1.1F);
    EXPECT_TRUE(progress.clock.cantFindConnection);
}

TEST_F(FirstScene, ThePlanetCarriesThePlayerToTheMatchAndBack) {
    openMenu();
    stepSeconds(19);
    tap("Dugme veliko play");
    http.answerLast("");
    stepSeconds(2);
    ASSERT_EQ(world().sceneName(), "Play");
    EXPECT_LT(world().find("Intro")->eulerAngles().y, 0.5F);
    EXPECT_FALSE(isPlaying("Intro", "ZoomPlanet"));

    world().find("Intro")->animation().play("Vraca se u meni");
    stepSeconds(1.2F);
    ASSERT_EQ(world().sceneName(), "Menu");
    EXPECT_FALSE(isPlaying("Intro", "Vraca se u meni"));
    EXPECT_THAT(activity.calls, testing::Contains(testing::ElementsAre("HideAdMob")));
    EXPECT_EQ(preferences.getInt("rateNum"), 1);
}

}  // namespace
}  // namespace pelvaro
