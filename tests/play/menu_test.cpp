/*
 * Plays the menu through its buttons and checks what can be tapped, which texts show and what the
 * preferences hold. The tests of MenuPlay each have their own driver and mostly tap through
 * tapAndSettle; where the moment after a tap matters, they call driver.tap and count the frames or
 * seconds themselves. isAtMainView is the usual proof that a screen or dialog has gone again.
 * MenuRestart instead runs one driver after another on the same save folder, so that each visit
 * starts from what the earlier ones left there.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/language.h"
#include "platform/runtime.h"
#include "steps/steps.h"
#include "support/folders.h"
#include "support/loopback_server.h"

namespace pelvaro {
namespace {

using testing::Contains;
using testing::IsEmpty;

class MenuPlay : public testing::Test {
protected:
    // Runs while driver still exists, so a fault anywhere in the test body fails that test even if
    // its own checks passed.
    ~MenuPlay() override { EXPECT_THAT(driver.faults(), IsEmpty()); }

    int stored(std::string_view key) { return driver.preferences().getInt(key); }
    void tap(std::string_view button) { tapAndSettle(driver, button); }
    // Both buttons must take a tap, so a panel or dialog that keeps either out of reach counts as
    // not being back.
    bool isAtMainView() { return driver.canTap("Dugme veliko play") && driver.canTap("Dugme setup"); }

    Driver driver{{.assets = bakedAssets()}};
};

TEST_F(MenuPlay, TheRingTurnsByArrowsAndByDragging) {
    waitSeconds(driver, 1);
    EXPECT_EQ(textOf(driver, "language name"), "English (UK)");
    tap("Dugme skrolDesno");
    EXPECT_EQ(textOf(driver, "language name"), "Español");

    std::set<std::string> names;
    // Sixteen steps must bring sixteen different names and end where they began, so the ring has
    // sixteen flags and skips or repeats none.
    for (int flag = 0; flag < 16; ++flag) {
        tap("Dugme skrolLevo");
        names.insert(textOf(driver, "language name"));
    }
    EXPECT_EQ(names.size(), 16);
    EXPECT_EQ(textOf(driver, "language name"), "Español");

    // How far a drag carries the ring is left open. It must come to rest on one of the known
    // names, and not on the one it started from.
    drag(driver, {1300, 600}, {800, 600});
    waitSeconds(driver, 3);
    const std::string inFront = textOf(driver, "language name");
    EXPECT_THAT(names, Contains(inFront));
    EXPECT_NE(inFront, "Español");
}

TEST_F(MenuPlay, EveryScreenOpensAndCloses) {
    // The buttons that lead to a screen, a text that must be filled while it is open and empty
    // once it is closed, and the buttons that lead back. Both lists are tapped in order.
    struct Screen {
        std::vector<std::string> wayIn;
        std::string shows;
        std::vector<std::string> wayOut;
    };
    // A shop opened from the profile needs just its own way out, as the profile closes behind it.
    // The coins need the same button twice: once to turn back to the shop, once to leave it.
    const std::vector<Screen> screens{
        {{"Dugme profil"}, "InvertoryText", {"Dugme back profil"}},
        {{"Dugme profil", "Dugme leaderboard"}, "Lusa", {"Leaderbord pozadina", "Dugme back profil"}},
        {{"Dugme profil", "Inapp dugme"}, "coinsText2", {"Dugme back inapp"}},
        {{"Inapp dugme", "buy coins dugme"}, "coinsText2", {"Dugme back inapp", "Dugme back inapp"}},
        {{"Dugme setup"}, "optionsText", {"Dugme back2"}},
        {{"Dugme setup", "privacyPolicy"}, "policy body", {"close policy", "Dugme back2"}},
        {{"Dugme achievments"}, "goal", {"Dugme back"}},
    };
    launchToMenu(driver);
    EXPECT_NE(textOf(driver, "levelText22"), "");
    tap("Plane75");
    EXPECT_EQ(textOf(driver, "levelText22"), "");

    for (const auto& [wayIn, shows, wayOut] : screens) {
        SCOPED_TRACE(wayIn.back());
        for (const std::string& button : wayIn) tap(button);
        EXPECT_NE(textOf(driver, shows), "");
        EXPECT_FALSE(driver.canTap("Dugme veliko play"));
        for (const std::string& button : wayOut) tap(button);
        EXPECT_EQ(textOf(driver, shows), "");
        EXPECT_TRUE(isAtMainView());
    }
    // After all the opening and closing, play must still lead into a match.
    leaveMenuForMatch(driver);
}

// A panel opened on the way would stand on another screen, and keep all taps to itself.
TEST_F(MenuPlay, NothingOpensWhileTheViewSlidesAway) {
    launchToMenu(driver);
    driver.tap("Dugme setup");
    // Five frames in, the view is still on its way. With tapAndSettle the moment under test would
    // be over.
    driver.step(5);
    EXPECT_FALSE(driver.canTap("Dugme profil"));
}

TEST_F(MenuPlay, AnEarlyTapDoesNotBreakOffThePlanetsReturn) {
    launchToMenu(driver);
    const ObjectRef camera = driver.world().find("Intro/Camera");
    // Noted before the match, as the place to which the camera has to come back.
    const Vec3 menuView = camera->localPosition();
    leaveMenuForMatch(driver);
    giveUpMatch(driver);
    waitSeconds(driver, 1);
    // Comes while the camera is still returning. The tap must neither stop it short nor open the
    // options, which isAtMainView would show.
    driver.tap("Dugme setup");
    waitSeconds(driver, 3);
    EXPECT_LT(glm::distance(camera->localPosition(), menuView), 0.01);
    EXPECT_TRUE(isAtMainView());
}

TEST_F(MenuPlay, NoTextShrinksBeyondReadingInAnyLanguage) {
    launchToMenu(driver);
    tap("Dugme setup");
    // The arrow is tapped before each look, so as many turns as there are codes show each language
    // once, the starting one last.
    for (std::size_t turn = 0; turn < kLanguageCodes.size(); ++turn) {
        driver.tap("Dugme skrol Desno");
        waitSeconds(driver, 1);
        const std::string language = driver.preferences().getString("IzabraniJezik");
        // What is on the screen, as large as it shows; and every other text of the menu, at its own scale.
        const std::vector<SeenText> texts = driver.texts();
        // With next to nothing on the screen, the loop below would pass without having measured
        // anything.
        EXPECT_GT(texts.size(), 4U);
        for (const SeenText& text : texts)
            EXPECT_GE(text.em, kSmallestReadableEm) << text.name << " in " << language;
        for (TextMesh* text : driver.world().all<TextMesh>()) {
            if (text->text.empty()) continue;
            // This size is in world units, unlike the one on the screen, so the limit is converted
            // from pixels.
            EXPECT_GE(text->layout().em, kSmallestReadableEm / kPixelsPerUnit)
                << text->object().name() << " in " << language;
        }
    }
}

TEST_F(MenuPlay, EveryAchievementCanBeDraggedIntoReach) {
    launchToMenu(driver);
    tap("Dugme achievments");
    // A tile that stays in reach over several strokes is listed each time; the set counts it once.
    std::set<std::string> tiles;
    for (int stroke = 0; stroke < 5; ++stroke) {
        for (const SeenButton& button : driver.buttons()) {
            if (button.name.starts_with("Achievements")) tiles.insert(button.name);
        }
        drag(driver, {1700, 150}, {500, 150});
        waitSeconds(driver, 2);
    }
    EXPECT_EQ(tiles.size(), 16);

    // The way back starts from what is on the screen.
    const auto lastTileInView = [&] {
        // Measured from the camera, so it tells where the tile stands in the view whichever of the
        // two has moved.
        return driver.world().find("Achievements15")->position().x -
               driver.world().mainCamera()->position().x;
    };
    const float before = lastTileInView();
    driver.tap("Dugme back");
    // Checked straight after the tap, with no frame between: a view that jumped to the start of
    // the row before sliding away would show here.
    EXPECT_NEAR(lastTileInView(), before, 0.5);
    waitSeconds(driver, 1);
    EXPECT_TRUE(isAtMainView());
    tap("Dugme achievments");
    // Reopened, the row starts at its first tile again, although it was left near its last.
    EXPECT_TRUE(driver.canTap("Achievements0"));
}

TEST_F(MenuPlay, ThePrivacyTextScrollsToItsEnd) {
    launchToMenu(driver);
    tap("Dugme setup");
    tap("privacyPolicy");
    const ObjectRef body = driver.world().find("policy body");
    // The lower edge of the laid-out text, in the world's height, which rises as the text is
    // pushed up.
    const auto lastLine = [&] { return body->position().y + body->text().layout().bounds.min.y; };
    const float foot = driver.world().find("policy link")->position().y;
    // The text has to begin with its end below the link. If it fitted from the start, the strokes
    // would prove nothing.
    ASSERT_LT(lastLine(), foot);
    for (int stroke = 0; stroke < 3; ++stroke) drag(driver, {960, 250}, {960, 850});
    EXPECT_GT(lastLine(), foot);
}

TEST_F(MenuPlay, ThePacksAndTheShopDeliver) {
    launchToMenu(driver);
    for (const char* pack :
         {"Inapp paket veci", "Inapp paket manji", "Inapp paket manji2", "Inapp Energija2"})
        tap(pack);
    // What the packs alone bring. The shop adds one more shortcut below, which makes the 18 in the
    // profile.
    EXPECT_EQ(stored("shortcuts"), 17);
    EXPECT_EQ(stored("unlimitedEnergy"), 1);
    // Energy without limit is bought once, and its pack can't be tapped again.
    EXPECT_FALSE(driver.canTap("Inapp Energija2"));

    tap("Inapp dugme");
    for (const char* item : {"buy ?", "buy stop", "buy slow", "buy token", "buy turbo", "buy shortcut"})
        tap(item);
    EXPECT_EQ(textOf(driver, "coinsText2"), "810");
    tap("Dugme back inapp");
    // The menu has its own coin text, which must follow what was spent in the shop.
    EXPECT_EQ(textOf(driver, "coinsText"), "810");
    tap("Dugme profil");
    EXPECT_EQ(textOf(driver, "shortcutNum"), "18");
    EXPECT_EQ(textOf(driver, "stopNum"), "16");
}

TEST_F(MenuPlay, TheMascotStepsAsideWhileTheSellerIsOut) {
    launchToMenu(driver);
    const auto mascotShows = [&] { return driver.world().find("Karakter telo")->effectiveOpacity() > 0; };
    // Without this, a mascot that never showed would pass the checks that it is hidden.
    ASSERT_TRUE(mascotShows());
    tap("Inapp dugme");
    EXPECT_FALSE(mascotShows());
    tap("buy coins dugme");
    EXPECT_FALSE(mascotShows()) << "turning to the coins keeps the shop out";
    tap("Dugme back inapp");
    tap("Dugme back inapp");
    EXPECT_TRUE(mascotShows());
}

TEST_F(MenuPlay, WithoutANetworkThePlayButtonComesBack) {
    launchToMenu(driver);
    driver.setNetwork(false);
    tap("Dugme veliko play");
    EXPECT_FALSE(isAtMainView());
    // Closes the message that came instead of a match. The main view must be whole again while the
    // network is still off.
    tap("OK");
    EXPECT_TRUE(isAtMainView());
    driver.setNetwork(true);
    leaveMenuForMatch(driver);
}

TEST_F(MenuPlay, TheBackKeyAsksBeforeQuittingOnAnyScreen) {
    launchToMenu(driver);
    driver.back();
    tap("No");
    EXPECT_TRUE(isAtMainView());
    EXPECT_FALSE(driver.hasQuit());
    // The second round starts from a screen away from the main view, where the dialog must come
    // within reach as well.
    tap("Dugme achievments");
    driver.back();
    tap("Yes");
    EXPECT_TRUE(driver.hasQuit());
}

TEST_F(MenuPlay, TheFifthLaunchAsksForARating) {
    // Has to be set before the launch, which adds one and so reaches the five that ask.
    driver.preferences().setInt("rateNum", 4);
    launchToMenu(driver);
    EXPECT_NE(textOf(driver, "rateText"), "");
    EXPECT_TRUE(driver.canTap("No2"));
    tap("Rate dugme");
    EXPECT_EQ(stored("rate"), 1);
    EXPECT_TRUE(isAtMainView());
}

TEST_F(MenuPlay, LoggingInClosesTheHintAndCompletesItsAchievement) {
    launchToMenu(driver);
    tap("Dugme face2");
    waitSeconds(driver, 2);
    EXPECT_FALSE(driver.canTap("Dugme face2"));
    tap("Dugme achievments");
    // The path picks out the goal of this one tile.
    EXPECT_EQ(driver.world().find("Achievements12/sparkles/goal")->text().text, "Completed");
}

TEST_F(MenuPlay, AHouseBannerComesOutAndIsSentAway) {
    // Serves a baked picture from the machine itself, so the download needs no outside network. It
    // is declared before the wait and lives until the test ends.
    const LoopbackServer server({{"/banner", bakedFile("ui/title/logo.png")}});
    launchToMenu(driver);
    driver.send("Main Camera", "ShowAd",
                server.link("/game") + "#!orvinkralj!##!orvinkralj!#" + server.link("/banner"));
    driver.step(2);
    // The download takes real time, of which frames take next to none.
    ASSERT_TRUE(driver.stepUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return driver.world().find("BANER")->renderer().material.picture != nullptr;
    }));
    waitSeconds(driver, 1.5);
    EXPECT_TRUE(driver.canTap("BANER"));
    tap("No3");
    EXPECT_TRUE(isAtMainView());
}

// Four visits on one day, at 12:00, 12:21, 15:30 and 20:00. Their order matters, since each
// expects the coins, energy and settings that the ones before it left.
TEST(MenuRestart, FindsProfileLanguageEnergyAndGiftRight) {
    const ScratchFolder save;
    // Each visit is a new driver on the same folder, with the clock set before the menu is
    // reached. The driver is gone when the visit ends, so whatever the next one finds must have
    // come from the folder.
    const auto visit = [&](std::string_view date, const std::function<void(Driver&)>& play) {
        Driver driver({.assets = bakedAssets(), .saveFolder = save.path()});
        driver.setClock(date);
        waitSeconds(driver, 2);
        launchToMenu(driver);
        play(driver);
        // Leaves the menu as a player would, by sending it to the background, before the driver is
        // destroyed.
        driver.setInBackground(true);
        EXPECT_THAT(driver.faults(), IsEmpty());
    };

    visit("1/3/2026/12/0", [](Driver& driver) {
        tapAndSettle(driver, "Dugme profil");
        tapAndSettle(driver, "PlayerName");
        // Ten letters are typed, of which the next visit finds eight: "Margueri".
        driver.type("Marguerite");
        // Gives the typed letters a frame to be taken in before the profile is closed.
        driver.step();
        tapAndSettle(driver, "Dugme back profil");
        for (const char* button : {"Inapp dugme", "buy stop", "Dugme back inapp", "Dugme setup",
                                   "Dugme skrol Desno", "Dugme skrol Desno", "Dugme muzika"}) {
            tapAndSettle(driver, button);
        }
        EXPECT_EQ(textOf(driver, "optionsText"), "Optionen");
    });
    {
        // As a few matches would leave it.
        Driver driver({.assets = bakedAssets(), .saveFolder = save.path()});
        driver.preferences().setInt("energy", 5);
        // This driver never goes to the background, so the lowered energy is written out here.
        driver.preferences().save();
    }

    visit("1/3/2026/12/21", [](Driver& driver) {
        waitSeconds(driver, 5);
        // Twenty-one minutes after the first visit the gift is not yet to be had, so the coins
        // stay at 950.
        EXPECT_FALSE(driver.canTap("Claimholder"));
        EXPECT_EQ(textOf(driver, "coinsText"), "950");
        tapAndSettle(driver, "Dugme profil");
        EXPECT_EQ(textOf(driver, "PlayerName"), "Margueri");
        EXPECT_EQ(textOf(driver, "stopNum"), "1");
        EXPECT_EQ(textOf(driver, "InvertoryText"), "Inventar");
        EXPECT_EQ(driver.preferences().getInt("music"), 0);
        // One for every two minutes away, and one from the menu's first tick.
        EXPECT_EQ(driver.preferences().getInt("energy"), 5 + 10 + 1);
    });

    visit("1/3/2026/15/30", [](Driver& driver) {
        tapAndSettle(driver, "Claimholder");
        // The gift is there at 15:30 and adds 50 to the 950.
        EXPECT_EQ(textOf(driver, "coinsText"), "1000");
        tapAndSettle(driver, "Dugme profil");
        // The 189 minutes since the last visit would bring 94 at one for every two minutes, far
        // more than the 9 missing from 16. The energy stops at 25.
        EXPECT_EQ(textOf(driver, "energyText"), "25/25");
    });

    visit("1/3/2026/20/0", [](Driver& driver) {
        waitSeconds(driver, 5);
        // Four and a half hours have gone by since the claim, longer than from the first visit to
        // the gift, yet none is offered again and the coins stay as they were.
        EXPECT_FALSE(driver.canTap("Claimholder"));
        EXPECT_EQ(textOf(driver, "coinsText"), "1000");
    });
}

}  // namespace
}  // namespace pelvaro
