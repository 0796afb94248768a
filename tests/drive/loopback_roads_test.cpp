/*
 * Runs the real game against a web server on the same machine and checks how it copes with good
 * and bad replies. Each test points one product link at a page of the server, launches a driver,
 * and waits for a visible result or a log line. Game frames normally run as fast as they can, so
 * inRealTime() is switched on while a download is under way and off again for walking through
 * menus. Comparing the server's request count before and after shows that nothing is asked twice.
 */
#include <gmock/gmock.h>

#include <thread>

#include "game/game_state.h"
#include "platform/runtime.h"
#include "steps/steps.h"
#include "support/folders.h"
#include "support/loopback_server.h"

// The date fetch, the probe before a match and the house banner's picture, through libcurl to a web server on
// this machine that answers well, slowly, with an error, with rubbish or without end. Whatever it does, the
// game goes on, and asks once.
namespace pelvaro {
namespace {

using testing::IsEmpty;

constexpr std::string_view kMarker = "#!orvinkralj!#";
const std::vector<std::string> kBadPages{"/slow", "/error", "/rubbish", "/endless"};

std::string bannerPicture() { return bakedFile("ui/title/logo.png"); }

class LoopbackRoads : public testing::Test {
protected:
    // Game time then keeps pace with the server's.
    void inRealTime(Driver& driver, bool real) {
        // The division gives 16 whole milliseconds a frame, so a wait of 300 frames lasts at least
        // 4.8 seconds, well beyond the 1.5 seconds that some launches allow a download. An empty
        // function takes the brake off again.
        driver.afterFrame =
            real ? [] { std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kFramesPerSecond)); }
                 : std::function<void()>();
    }

    // Patience is the time limit for one download. The byte limit of 1 MiB stops a body that does
    // not end, even where patience is long. The log callback points into the fixture, so the
    // driver must go before it.
    std::unique_ptr<Driver> launch(ProductSettings settings, std::chrono::milliseconds patience) {
        auto driver = std::make_unique<Driver>(DriverOptions{
            .assets = bakedAssets(),
            .settings = std::move(settings),
            .downloadLimits = {.time = patience, .bytes = 1 << 20},
            .log = [this](std::string_view line) { log.emplace_back(line); },
        });
        return driver;
    }

    bool logged(std::string_view words) const {
        return std::ranges::any_of(log, [&](const std::string& line) { return contains(line, words); });
    }

    std::vector<std::string> log;
    const LoopbackServer server{
        {{"/date", "5/3/2024/17/40/33"}, {"/page", "<html></html>"}, {"/banner", bannerPicture()}}};
};

TEST_F(LoopbackRoads, TheDateIsTakenOnlyFromAGoodReply) {
    struct Case {
        std::string page;
        bool dated;
        bool noConnection;
    };
    // Rubbish is told apart from a failed download: the server did answer, so no date is taken,
    // yet the game does not report a missing connection.
    const std::vector<Case> cases{
        {"/date", true, false},     {"/slow", false, true},    {"/error", false, true},
        {"/rubbish", false, false}, {"/endless", false, true},
    };
    for (const auto& [page, dated, noConnection] : cases) {
        // Counted before the launch, because the game may ask for the date as soon as it runs.
        const int requests = server.requests();
        // A line left from the previous page would end the wait below at once.
        log.clear();
        std::unique_ptr<Driver> driver =
            launch({.contentServer = server.link(page)}, std::chrono::milliseconds(1500));
        const GameClock& clock = driver->game().state().progress.clock;
        inRealTime(*driver, true);
        EXPECT_TRUE(
            driver->stepUntil([&] { return clock.currentDate != kZeroDate || logged("No date was fetched"); },
                              5 * kFramesPerSecond))
            << page;
        // The served 5/3/2024/17/40/33 is kept to the minute; the 33 seconds are dropped.
        EXPECT_EQ(clock.currentDate, dated ? makeDateTime(5, 3, 2024, 17, 40) : kZeroDate) << page;
        EXPECT_EQ(clock.cantFindConnection, noConnection) << page;

        // With the reply settled, the rest of the way to the menu can run at full speed.
        inRealTime(*driver, false);
        launchToMenu(*driver);
        EXPECT_THAT(driver->faults(), IsEmpty()) << page;
        EXPECT_EQ(server.requests(), requests + 1) << page;
    }
}

TEST_F(LoopbackRoads, OnlyAProbeThatFailsAtOnceKeepsThePlayerFromTheMatch) {
    struct Case {
        std::string page;
        bool toMatch;
    };
    // The probe's content does not matter, so rubbish lets the player through. A slow reply does
    // too, as the game stops waiting for it. The endless page fails even with 60 seconds of
    // patience, because it runs into the byte limit.
    const std::vector<Case> cases{
        {"/page", true}, {"/slow", true}, {"/error", false}, {"/rubbish", true}, {"/endless", false},
    };
    for (const auto& [page, toMatch] : cases) {
        // However slowly a loaded machine runs the frames, the slow probe outlasts the game's wait for it.
        std::unique_ptr<Driver> driver = launch({.probeLink = server.link(page)}, std::chrono::seconds(60));
        launchToMenu(*driver);
        // Taken in the menu, so that the count covers the probe that the play button starts and
        // nothing from the launch.
        const int requests = server.requests();
        inRealTime(*driver, true);
        driver->tapWhenReady("Dugme veliko play");
        // Either outcome ends the wait: the match opens, or a message with an OK button keeps the
        // player in the menu.
        EXPECT_TRUE(driver->stepUntil([&] { return driver->scene() == "Play" || driver->canTap("OK"); },
                                      5 * kFramesPerSecond))
            << page;
        EXPECT_EQ(driver->scene() == "Play", toMatch) << page;
        EXPECT_EQ(server.requests(), requests + 1) << page;
        EXPECT_THAT(driver->faults(), IsEmpty()) << page;
    }
}

TEST_F(LoopbackRoads, ABannerComesOnlyWithItsPictureAndNeverHoldsTheMenu) {
    // A descriptor is the game's link, the title and the picture's link, with the marker between
    // them. The first link is what a tap opens, the last is what gets downloaded.
    const auto descriptor = [&](const std::string& picture) {
        return server.link("/game") + std::string(kMarker) + "Other game" + std::string(kMarker) +
               server.link(picture);
    };
    std::vector<std::string> pages = kBadPages;
    pages.emplace_back("/banner");
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        log.clear();
        std::unique_ptr<Driver> driver =
            launch({.houseAdDescriptor = descriptor(page)}, std::chrono::milliseconds(1500));
        // Must be read before the play button is tapped, since the advert's request belongs to the
        // count.
        const int requests = server.requests();
        // The menu asks for its advert as it opens.
        driver->tapWhenReady("Dugme veliko play");
        waitForScene(*driver, "Menu");
        inRealTime(*driver, true);
        const bool comes = page == "/banner";
        // The wait ends with the banner or with the log line that gives it up. Clearing the log
        // for each page keeps an earlier line from counting.
        EXPECT_TRUE(
            driver->stepUntil([&] { return driver->canTap("BANER") || logged("house advert was dropped"); },
                              5 * kFramesPerSecond))
            << page;
        EXPECT_EQ(driver->canTap("BANER"), comes) << page;
        EXPECT_EQ(server.requests(), requests + 1) << page;

        inRealTime(*driver, false);
        waitSeconds(*driver, 3);
        if (comes) {
            waitSeconds(*driver, 1.5);  // taps count once it is all the way out
            // Only a release on the object that was pressed counts.
            driver->press(*pointToTap(driver->world(), "No3"));
            driver->step(2);
            driver->move(*pointToTap(driver->world(), "BANER"));
            driver->step(2);
            driver->release();
            waitSeconds(*driver, 1.5);
            EXPECT_THAT(driver->surroundings().links, IsEmpty());
            tapAndSettle(*driver, "BANER");
        }
        // Whatever became of the picture, the menu must still respond, which opening the profile
        // shows.
        tapAndSettle(*driver, "Dugme profil");
        EXPECT_TRUE(driver->canTap("Dugme back profil")) << page;
        EXPECT_EQ(driver->surroundings().links,
                  comes ? std::vector{server.link("/game")} : std::vector<std::string>())
            << page;
        EXPECT_THAT(driver->faults(), IsEmpty()) << page;
    }
}

// A download that hangs for longer than the banner waits.
TEST_F(LoopbackRoads, AHangingPictureLetsGoOfTheMenuAfterFiveSeconds) {
    // The title between the two markers is empty. A minute of patience keeps the download itself
    // from failing first, so it is the menu's own wait that ends. That wait is counted in game
    // time, so no real-time pacing is needed.
    std::unique_ptr<Driver> driver =
        launch({.houseAdDescriptor = server.link("/game") + std::string(kMarker) + std::string(kMarker) +
                                     server.link("/slow")},
               std::chrono::minutes(1));
    launchToMenu(*driver);
    waitSeconds(*driver, 5);
    tapAndSettle(*driver, "Dugme profil");
    EXPECT_TRUE(driver->canTap("Dugme back profil"));
    EXPECT_TRUE(logged("no picture came"));
    EXPECT_THAT(driver->faults(), IsEmpty());
}

}  // namespace
}  // namespace pelvaro
