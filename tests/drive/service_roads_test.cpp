/*
 * Plays the ways in which the game reaches its host's services: logins, sharing, rewards, videos,
 * offers, notifications and links. The Roads fixture launches the real game with the desktop's own
 * services, while ScriptedRoads swaps in fakes whose replies the tests give by hand. A test
 * usually taps buttons or sends a message to a scene object, lets game time pass, and then looks
 * at the screen, the stored preferences, the recorded activity calls and the surroundings.
 * Preferences are checked more often than memory, since they show that a reward was also saved.
 */
#include <gmock/gmock.h>

#include "game/game_state.h"
#include "platform/runtime.h"
#include "services/shared_texts.h"
#include "steps/steps.h"
#include "support/fake_host.h"
#include "support/folders.h"

// Each way in which the game meets the services of its host, played on the real game.
namespace pelvaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The host's networks, as a phone's would answer, in place of the desktop's own.
struct ScriptedNetworks {
    FakeSocialNetwork social;
    FakeOfferWall offerWall;
    FakeVideoAdverts videos;
};

class Roads : public testing::Test {
protected:
    // Without networks the options stay null and the driver uses the desktop's own services.
    explicit Roads(ScriptedNetworks* networks = nullptr)
        : driver({.assets = bakedAssets(),
                  .social = networks != nullptr ? &networks->social : nullptr,
                  .offerWall = networks != nullptr ? &networks->offerWall : nullptr,
                  .videos = networks != nullptr ? &networks->videos : nullptr}) {}
    ~Roads() override { EXPECT_THAT(driver.faults(), IsEmpty()); }

    PlayerInfo& player() { return driver.game().state().progress.player; }
    int stored(std::string_view key) { return driver.preferences().getInt(key); }
    void tap(std::string_view button) { tapAndSettle(driver, button); }
    bool isAtMainView() { return driver.canTap("Dugme veliko play") && driver.canTap("Dugme setup"); }
    // Looking empties the record of calls, so a second question sees just what was called after
    // the first. A test that needs several calls must take the list once and keep it.
    bool called(const std::string& method) {
        return std::ranges::any_of(driver.takeCalls(),
                                   [&](const ActivityCall& call) { return call[0] == method; });
    }
    // The achievement counts as reached at exactly 1.
    bool achievedLogin() { return driver.game().state().progress.achievments[Achievement::SocialLogin] == 1; }

    void openCoinShop() {
        tap("Dugme profil");
        tap("Inapp dugme");
        tap("buy coins dugme");
    }

    Driver driver;
};

TEST_F(Roads, TheLocalLoginNamesThePlayerAndIsRememberedAcrossRuns) {
    launchToMenu(driver);
    tap("Dugme face2");
    EXPECT_TRUE(driver.shows("Hello, " + accountFirstName()));
    EXPECT_EQ(driver.preferences().getString("name"), accountFirstName());
    EXPECT_TRUE(achievedLogin());

    // A different name is stored behind the login's back. After the restart the remembered profile
    // must win over it, and since the player is still logged in, the login button brings no second
    // greeting.
    driver.preferences().setString("name", "Typed");
    driver.restart();
    launchToMenu(driver);
    EXPECT_EQ(player().name, accountFirstName());
    tap("Dugme setup");
    tap("Dugme face");
    EXPECT_FALSE(driver.shows("Hello"));

    // Logging out removes the stored profile, which is why the next tap greets the player again.
    driver.send("FacebookManager", "UserLogOut");
    driver.step(2);
    EXPECT_FALSE(driver.preferences().has("LocalProfile"));
    tap("Dugme face");
    EXPECT_TRUE(driver.shows("Hello"));
}

TEST_F(Roads, TheMatchLogsInThroughTheActivityAndCopiesItsPost) {
    launchToMenu(driver);
    leaveMenuForMatch(driver);
    const int tokens = player().tokens;
    // Drops the calls made on the way here, so that the ones taken below belong to this login.
    driver.takeCalls();
    driver.send("Main Camera", "FacebookLoginFunk");
    waitSeconds(driver, 1.5);

    const std::vector<ActivityCall> calls = driver.takeCalls();
    // A recorded call is a list with the method first and its arguments after it.
    EXPECT_THAT(calls, Contains(ElementsAre("FacebookLogin", "string2")));
    EXPECT_THAT(calls, Contains(ElementsAre("BragOnWall", kPromotionalText)));
    EXPECT_THAT(driver.surroundings().clipboard, HasSubstr("YOU WILL LOVE 3D version"));
    EXPECT_TRUE(driver.shows("clipboard"));
    EXPECT_EQ(stored("tokens"), tokens + 2);
    EXPECT_EQ(stored("AutoLogin"), 1);
    EXPECT_EQ(driver.preferences().getString("fBookId"), "local");
    // This road cuts the name to nine characters, unlike the menu's login, which stores it whole.
    EXPECT_EQ(driver.preferences().getString("name"), firstCharacters(accountFirstName(), 9));
    EXPECT_TRUE(achievedLogin());

    // Without a network the probe fails, and the activity is not asked.
    waitSeconds(driver, 5);
    driver.setNetwork(false);
    driver.send("Main Camera", "FacebookLoginFunk");
    waitSeconds(driver, 2);
    // The earlier calls were already taken, so the first login cannot be mistaken for a new one.
    EXPECT_FALSE(called("FacebookLogin"));
}

TEST_F(Roads, AnActivityLoginWithoutAPostOnlyCompletesTheAchievement) {
    launchToMenu(driver);
    leaveMenuForMatch(driver);
    const int tokens = player().tokens;
    // The same two messages that follow a login elsewhere, but without a post: the login is noted,
    // while no tokens are paid and nothing reaches the clipboard.
    driver.send("Main Camera", "LogedInNoPost");
    driver.send("Main Camera", "FacebookPosted", "anything");
    driver.step(2);
    EXPECT_TRUE(achievedLogin());
    EXPECT_EQ(stored("AutoLogin"), 1);
    EXPECT_FALSE(called("BragOnWall"));
    EXPECT_EQ(player().tokens, tokens);
    EXPECT_EQ(driver.surroundings().clipboard, "");
}

TEST_F(Roads, TheMenuWaitsForALoginByNameAndSaysWhenThereIsNoNetwork) {
    launchToMenu(driver);
    driver.send("Main Camera", "FacebookLoginFunk2");
    // With no one logging in, the menu must be back at its main view by then instead of waiting
    // on.
    waitSeconds(driver, 8.5);
    EXPECT_TRUE(isAtMainView());

    driver.setNetwork(false);
    driver.send("Main Camera", "FacebookLoginFunk2");
    waitSeconds(driver, 2);
    EXPECT_TRUE(driver.canTap("OK"));
    tap("OK");
    EXPECT_TRUE(isAtMainView());
}

TEST_F(Roads, AnAutomaticLoginHidesTheLoginLabelOrOffersTheLogin) {
    launchToMenu(driver);  // the first launch offers the login by itself
    // The restart leaves that first offer behind, so the button is gone until AutoLogIn finds
    // nobody logged in and brings it back. After a login the same message hides the label instead.
    driver.restart();
    launchToMenu(driver);
    EXPECT_FALSE(driver.canTap("Dugme face2"));
    driver.send("Main Camera", "AutoLogIn");
    waitSeconds(driver, 1.5);
    EXPECT_TRUE(driver.canTap("Dugme face2"));

    tap("Dugme face2");
    driver.send("Main Camera", "AutoLogIn");
    driver.step(2);
    EXPECT_FALSE(driver.world().find("login")->renderer().enabled);
}

TEST_F(Roads, SharingCopiesTheTextAndPaysTwoTokensEachTime) {
    launchToMenu(driver);
    leaveMenuForMatch(driver);
    const int tokens = player().tokens;
    driver.send("FacebookManager", "FeedShare", "Which river?A. Nile");
    waitSeconds(driver, 0.5);
    // The clipboard gets the title, a line break and the shared text.
    EXPECT_EQ(driver.surroundings().clipboard, "Pelvaro 3D\nWhich river?A. Nile");
    EXPECT_TRUE(driver.shows("clipboard"));
    driver.send("FacebookManager", "ShareScore");
    waitSeconds(driver, 0.5);
    EXPECT_THAT(driver.surroundings().clipboard, HasSubstr(kPromotionalText));
    // Two shares at two tokens each, compared with the stored count.
    EXPECT_EQ(stored("tokens"), tokens + 4);
}

TEST_F(Roads, TheVideoButtonShowsLandmarksWhileTheInputIsHeldAndPaysTen) {
    launchToMenu(driver);
    openCoinShop();
    driver.tapWhenReady("buy coins3");
    driver.step(30);
    EXPECT_TRUE(driver.game().state().services.input.isBlocked());
    EXPECT_TRUE(driver.shows("+10"));
    // This tap falls into the blocked time and must do nothing. The last check proves it: the shop
    // is still open and its button can be tapped.
    driver.tap("Dugme back inapp");
    waitSeconds(driver, 6);
    EXPECT_FALSE(driver.game().state().services.input.isBlocked());
    // The player starts with 1000 coins, and six seconds are enough for the five-second reward to
    // end and pay.
    EXPECT_EQ(stored("coins"), 1010);
    EXPECT_TRUE(driver.canTap("buy coins3"));
}

TEST_F(Roads, ARewardThatComesInTheFirstSceneIsPaidOnceInTheMenu) {
    driver.step(10);
    // The message arrives before the menu exists, so the payment has to be held until then. The 5
    // in its text is ignored and ten coins are paid, once: 1010, not 1005 or 1020.
    driver.send("KorvasinCMS", "RewardFinished", "5");
    launchToMenu(driver);
    waitSeconds(driver, 2);
    EXPECT_EQ(stored("coins"), 1010);
}

TEST_F(Roads, TheOfferWallAndTheVideosSayThatThereAreNone) {
    launchToMenu(driver);
    openCoinShop();
    tap("buy coins2");
    EXPECT_TRUE(driver.shows("no offers"));

    // The text tells what the video is for. With false it is one for a reward, and the player is
    // told that there is none; with true it is shown on leaving, and without a video the game
    // quits at once.
    driver.send("OfferWall", "PlayAVideo", "false");
    driver.step(5);
    EXPECT_TRUE(driver.shows("Sorry, There arent any videos avaiable!"));
    EXPECT_EQ(stored("coins"), 1000);
    driver.send("OfferWall", "PlayAVideo", "true");
    driver.step(2);
    EXPECT_TRUE(driver.hasQuit());
}

TEST_F(Roads, ThePrivacyPanelSaysThatItHasNoLinkAndClosesAgain) {
    launchToMenu(driver);
    tap("Dugme setup");
    tap("privacyPolicy");
    EXPECT_TRUE(driver.shows("sends none of it anywhere"));
    // Sent by name, as if the link in the panel had been tapped. With no link set, the host
    // answers with a message and opens nothing.
    driver.send("PrivacyPolicyPanel", "GoToSitePrivacyPolicy");
    driver.step(10);
    EXPECT_TRUE(driver.shows("no web page"));
    EXPECT_THAT(driver.surroundings().links, IsEmpty());
    tap("close policy");
    EXPECT_FALSE(driver.shows("sends none of it anywhere"));
    EXPECT_TRUE(driver.canTap("privacyPolicy"));
}

TEST_F(Roads, LeavingWithEnergyToComeRaisesANotificationWhenItIsFull) {
    launchToMenu(driver);
    player().energy = 20;
    driver.setInBackground(true);
    // Going into the background sends the notification with its delay of 600 seconds and its id,
    // both recorded as text.
    EXPECT_THAT(
        driver.takeCalls(),
        Contains(ElementsAre("sendNotification", "Your energy is full. You can Play Now!", "600", "1")));
    // One second before it is due nothing may show; two seconds later, at 601, it must have come.
    waitSeconds(driver, 599);
    EXPECT_THAT(driver.surroundings().notifications, IsEmpty());
    waitSeconds(driver, 2);
    EXPECT_THAT(driver.surroundings().notifications, ElementsAre("Your energy is full. You can Play Now!"));
    driver.setInBackground(false);
}

TEST_F(Roads, WithoutAPromotedGameTheMatchShowsNoAdvert) {
    launchToMenu(driver);
    leaveMenuForMatch(driver);
    // Here the wait is expected to run out: four seconds pass without the icon.
    EXPECT_FALSE(driver.stepUntil([&] { return driver.canTap("IKONA"); }, 4 * kFramesPerSecond));
    EXPECT_THAT(driver.takeCalls(), Contains(ElementsAre("ShowAdMob")));
}

TEST(PromotedGame, ComesOutInTheMatchAndLeadsToItsPage) {
    // Needs product settings that the fixture does not take, so it builds its own driver and
    // checks for faults itself.
    Driver driver(
        {.assets = bakedAssets(),
         .settings = {.promotedGameLink = "https://a.example/game", .houseAdDescriptor = "unused"}});
    launchToMenu(driver);
    leaveMenuForMatch(driver);
    ASSERT_TRUE(driver.stepUntil([&] { return driver.canTap("IKONA"); }, 4 * kFramesPerSecond));
    // Gives the icon time to come all the way out before it is tapped.
    waitSeconds(driver, 1);
    tapAndSettle(driver, "IKONA");
    EXPECT_THAT(driver.surroundings().links, ElementsAre("https://a.example/game"));
    EXPECT_FALSE(driver.canTap("IKONA"));
    EXPECT_THAT(driver.faults(), IsEmpty());
}

// For the roads that the desktop never takes.
class ScriptedRoads : protected ScriptedNetworks, public Roads {
protected:
    ScriptedRoads() : Roads(this) {}
};

TEST_F(ScriptedRoads, ALoginThatIsAnsweredInTheMatchStillNamesThePlayer) {
    launchToMenu(driver);
    tapAndSettle(driver, "Dugme face2");
    ASSERT_EQ(social.logins.size(), 1);
    // The login is left unanswered while the scene changes, so its reply must not depend on the
    // menu that asked for it.
    leaveMenuForMatch(driver);
    social.loggedIn = true;
    social.logins[0]({});
    driver.step();
    // The login leads to two requests, and answering just the first is enough to name the player.
    ASSERT_EQ(social.graphRequests.size(), 2);
    social.graphRequests[0]({.fields = {{"first_name", "Ana"}}});
    driver.step();
    EXPECT_EQ(driver.preferences().getString("name"), "Ana");
    EXPECT_THAT(driver.faults(), IsEmpty());
}

TEST_F(ScriptedRoads, AShareThatIsAnsweredInTheMenuStillPays) {
    launchToMenu(driver);
    leaveMenuForMatch(driver);
    social.loggedIn = true;
    driver.send("FacebookManager", "ShareScore");
    driver.step();
    // Read after the share was sent and before it is answered, so the two tokens can come from
    // nothing but the reply. Even a cancelled share pays.
    const int tokens = driver.game().state().progress.player.tokens;
    giveUpMatch(driver);
    ASSERT_EQ(social.shares.size(), 1);
    social.shares[0].second({.cancelled = true});
    driver.step();
    EXPECT_EQ(driver.preferences().getInt("tokens"), tokens + 2);
}

TEST_F(ScriptedRoads, PointsFoundAtLaunchArePaidOnceInTheMenu) {
    driver.step(5);
    // The balance is reported before the menu exists. The game spends the points at once and pays
    // the coins when the network confirms, so the second confirmation must add nothing: 1000 + 25
    // = 1025.
    offerWall.listener({OfferWallEvent::Kind::BalanceRead, 25});
    launchToMenu(driver);
    EXPECT_THAT(offerWall.calls, ElementsAre("readBalance", "spend 25"));
    offerWall.listener({OfferWallEvent::Kind::PointsSpent, 25});
    offerWall.listener({OfferWallEvent::Kind::PointsSpent, 25});
    waitSeconds(driver, 2);
    EXPECT_EQ(driver.preferences().getInt("coins"), 1025);

    offerWall.listener({OfferWallEvent::Kind::PointsEarned, 5});
    EXPECT_EQ(offerWall.calls.back(), "showEarnedAlert");
    driver.setInBackground(true);
    driver.setInBackground(false);
    // Points earned meanwhile are collected on the way back.
    const std::vector<std::string> last(offerWall.calls.end() - 3, offerWall.calls.end());
    EXPECT_THAT(last, ElementsAre("pause", "resume", "readBalance"));
}

TEST_F(ScriptedRoads, ARewardedVideoPaysWhatItSaysAndTheExitVideoEndsTheGame) {
    videos.available = true;
    launchToMenu(driver);
    driver.send("OfferWall", "PlayAVideo", "false");
    // The result names the amount and the coins follow it: five, not the fixed ten of the plugin's
    // reward.
    driver.send("OfferWall", "OnV4VCResult", "true#coins#5");
    driver.send("OfferWall", "OnVideoFinished");
    waitSeconds(driver, 2);
    EXPECT_EQ(driver.preferences().getInt("coins"), 1005);
    for (int reward = 0; reward < 2; ++reward) {
        // Adding the largest int to 1005 would overflow, so the count has to stop at its maximum,
        // and stay there when the same reward comes again.
        driver.send("OfferWall", "OnV4VCResult", "true#coins#2147483647");
        waitSeconds(driver, 2);
        EXPECT_EQ(driver.preferences().getInt("coins"), kMostOfACount);
    }

    driver.send("OfferWall", "PlayAVideo", "true");
    driver.send("OfferWall", "OnV4VCResult", "true#coins#5");
    // A reward result alone does not end the game; the video on leaving has to finish first.
    driver.step(2);
    EXPECT_FALSE(driver.hasQuit());
    driver.send("OfferWall", "OnVideoFinished");
    driver.step(2);
    EXPECT_TRUE(driver.hasQuit());
    // One showing for each PlayAVideo; the results sent in between start none.
    EXPECT_EQ(videos.shown.size(), 2);
}

}  // namespace
}  // namespace pelvaro
