/*
 * Feeds broken text and senseless results into the running game through the same entrances that
 * the host uses. The fixture starts the real game with fake social and offer wall networks, whose
 * stored callbacks the tests can answer at will. Most tests note the player's standing, send the
 * rubbish, and then compare the standing and walk on through the game to prove that it still
 * responds. A fault in any test is caught by the fixture's destructor.
 */
#include <gmock/gmock.h>

#include "game/game_state.h"
#include "platform/runtime.h"
#include "steps/steps.h"
#include "support/fake_host.h"
#include "support/folders.h"

// Rubbish sent to every method that the host may call. None may fault, pay, rename the player or stop the
// game.
namespace pelvaro {
namespace {

using testing::IsEmpty;
using Kind = OfferWallEvent::Kind;

// The entries range from missing parts to values that look almost right: numbers too large for an
// int, an impossible date, a negative reward and a character cut off after two of its three bytes.
// The length of 5 keeps the zero byte inside its string, which would otherwise end at the a. One
// list serves all methods, so each also receives text meant for another.
const std::vector<std::string> kRubbish{
    "",
    "#",
    "|",
    "||",
    "##",
    "Ready",
    "Ready#",
    "NotReady#Reward#Level",
    "#!orvinkralj!#",
    "#!orvinkralj!##!orvinkralj!#",
    "javascript:alert(1)#!orvinkralj!##!orvinkralj!#file:///etc/passwd",
    "\xFF\xFE\xFD",
    "12|\xFF\xFE",
    "12|\xE2\x82",
    std::string("7|a\0b", 5),
    "-1",
    "99999999999999999999",
    "31.02.2024 25:61:61",
    "5.3.2024 7:40:09",
    "true#coins#-5",
    "true#coins#99999999999",
    "false#coins#5",
    "true",
    "maybe#zone",
    std::string(100000, 'x'),
    std::string(1000, '|') + std::string(1000, '#'),
};

struct Callback {
    std::string object;
    std::string method;
};

// RewardFinished and the two input switches are left out, because they are meant to have an effect
// whatever their text; a test of their own covers them.
const std::vector<Callback> kCallbacks{
    // Each scene's controller has some of these, and drops the rest.
    {"Main Camera", "ShowAd"},
    {"Main Camera", "AutoLogIn"},
    {"Main Camera", "LogedIn"},
    {"Main Camera", "LogedInNoPost"},
    {"Main Camera", "FacebookPosted"},
    {"KorvasinCMS", "onCMSReady"},
    {"KorvasinCMS", "BannerAlert"},
    {"KorvasinCMS", "isActionLoadedResult"},
    {"KorvasinCMS", "VideoADAlert"},
    {"KorvasinCMS", "InterstitialStatus"},
    {"KorvasinCMS", "ValueFromServer"},
    {"KorvasinCMS", "ReturnedValueFromServer"},
    {"KorvasinCMS", "CurrentTime"},
    {"OfferWall", "OnV4VCResult"},
    {"OfferWall", "OnVideoStarted"},
    {"OfferWall", "OnVideoFinished"},
    {"OfferWall", "OnAdAvailabilityChange"},
};

class MalformedReplies : public testing::Test {
protected:
    ~MalformedReplies() override { EXPECT_THAT(driver.faults(), IsEmpty()); }

    PlayerInfo& player() { return driver.game().state().progress.player; }

    // One frame after each message lets the game act on it before the next. With 17 callbacks and
    // 26 texts that makes 442 frames, or about seven seconds of game time.
    void sendRubbish() {
        for (const Callback& callback : kCallbacks) {
            for (const std::string& text : kRubbish) {
                driver.send(callback.object, callback.method, text);
                driver.step();
            }
        }
        waitSeconds(driver, 6);  // for whatever waits to time out
    }

    // What rubbish must not change.
    std::tuple<int, std::string, std::string> standing() {
        // The name is compared both in memory and in the preferences, since a change to either
        // would rename the player.
        return {player().coins, player().name, driver.preferences().getString("name")};
    }

    FakeSocialNetwork social;
    FakeOfferWall offerWall;
    // The driver gets pointers to the two fakes, so they are declared first and outlive it.
    Driver driver{{.assets = bakedAssets(), .social = &social, .offerWall = &offerWall}};
};

TEST_F(MalformedReplies, InTheMenuChangeNothingThatCounts) {
    launchToMenu(driver);
    const auto before = standing();
    sendRubbish();
    EXPECT_EQ(standing(), before);
    // One of the texts carries a script link and a file link; neither may be opened.
    EXPECT_THAT(driver.surroundings().links, IsEmpty());
    tapAndSettle(driver, "Dugme profil");
    EXPECT_TRUE(driver.canTap("Dugme back profil"));
}

TEST_F(MalformedReplies, InTheMatchChangeNothingThatCounts) {
    launchToMenu(driver);
    leaveMenuForMatch(driver);
    const auto before = standing();
    // The match can pay in tokens as well as coins, so they are checked here too.
    const int tokens = player().tokens;
    sendRubbish();
    EXPECT_EQ(standing(), before);
    EXPECT_EQ(player().tokens, tokens);
    giveUpMatch(driver);
}

// The plugin's reward is 10 coins whatever its amount says, and blocking it can always undo.
TEST_F(MalformedReplies, ARewardPaysTenWhateverItsAmountAndTheInputComesBack) {
    launchToMenu(driver);
    const int coins = player().coins;
    for (const std::string& text : kRubbish) {
        driver.send("KorvasinCMS", "RewardFinished", text);
        // The input is blocked once per text, 26 times in all, and a single call to turn it on
        // must undo that: the blocks are not counted.
        driver.send("KorvasinCMS", "TurnOffUserInteraction", text);
        driver.step();
    }
    driver.send("KorvasinCMS", "TurnOnUserInteraction", "rubbish");
    waitSeconds(driver, 2);
    // The expected sum is one payment short of the number of texts: 26 texts bring 250 coins.
    EXPECT_EQ(player().coins, coins + 10 * static_cast<int>(kRubbish.size() - 1));
    tapAndSettle(driver, "Dugme profil");
    EXPECT_TRUE(driver.canTap("Dugme back profil"));
}

TEST_F(MalformedReplies, FromTheNetworksChangeNothingThatCounts) {
    launchToMenu(driver);
    const auto before = standing();
    for (const Kind kind : {Kind::BalanceRead, Kind::PointsSpent, Kind::SpendFailed, Kind::PointsEarned}) {
        // None of these amounts is above zero, so no kind of event may pay for them. The smallest
        // int is among them because it has no positive counterpart.
        for (const int points : {-5, 0, std::numeric_limits<int>::min()}) offerWall.listener({kind, points});
    }
    tapAndSettle(driver, "Dugme setup");
    tapAndSettle(driver, "Dugme face");
    // Set once the login is waiting, so that the game finds itself logged in when the replies
    // come. The same login is then answered twice, first with an error and then with success.
    social.loggedIn = true;
    ASSERT_EQ(social.logins.size(), 1);
    social.logins[0]({.error = "\xFF", .fields = {{"", ""}}});
    social.logins[0]({});
    // Each waiting request gets several replies: names that are empty or broken, one without a
    // first name, and an error.
    for (SocialNetwork::Reply& reply : social.graphRequests) {
        for (const std::string& name : {std::string(), std::string("\xFF\xFE"), std::string("\xE2\x82")}) {
            reply({.fields = {{"first_name", name}}});
        }
        reply({.fields = {{"last_name", "Ana"}}});
        reply({.error = "expired"});
    }
    waitSeconds(driver, 2);
    EXPECT_EQ(standing(), before);
}

}  // namespace
}  // namespace pelvaro
