/*
 * Drives the login, sharing, offer wall and video scripts against fakes and checks what they pay,
 * show and tell the scene. A test sends a message to the services object, then plays the network's
 * part by calling the callback that the fake has stored. Effects are read from the preferences,
 * from the scene's objects and from heard, which lists what the controller was told. The services
 * object has to outlive scene changes, because many tests let a reply arrive in another scene than
 * its request.
 */
#include <gmock/gmock.h>

#include "content/player_info.h"
#include "services/facebook_manager.h"
#include "services/offer_wall_sample.h"
#include "services/shared_texts.h"
#include "services/video_ad_on_exit.h"
#include "support/test_world.h"

namespace pelvaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Kind = OfferWallEvent::Kind;

// Notes what a scene's controller would be told.
class NotingController : public Script {
public:
    NotingController(Object& object, std::vector<std::string>& heard) : Script(object) {
        for (const std::string method : {"LogedIn", "CancelPost", "ShowNoConnection"}) {
            // The method name is captured by value because the loop variable is gone when a
            // message arrives. The list is captured by reference and must outlive the object.
            expose(method, [&heard, method] { heard.push_back(method); });
        }
        expose("AnimInApp", [&heard](int coins) { heard.push_back(std::to_string(coins) + " coins"); });
    }
};

// Menu alone has PlayerName and nointernet, which makes it the scene with a panel when a login
// fails. Both scenes have a controller, unlike the first scene loaded below.
constexpr const char* kScenes = R"(
    <template name="shared">
      <object name="Main Camera"><script type="Controller"/></object>
      <object name="Loading"><animation><clip name="Loading start 1" length="1"/></animation></object>
      <object name="coins partikli"><particles/></object>
      <object name="Dugme face">
        <object name="plate"><sprite size="1"/></object>
        <object name="icon"><sprite size="1"/></object>
      </object>
    </template>
    <scene name="Play"><use template="shared"/></scene>
    <scene name="Menu">
      <use template="shared"/>
      <object name="PlayerName"><text value="Guest"/></object>
      <object name="nointernet"/>
    </scene>)";

class Networks : public testing::Test {
protected:
    Networks() {
        test.scripts.add<NotingController>("Controller", heard);
        test.scripts.add<FacebookManager>("FacebookManager", player);
        test.scripts.add<OfferWallSample>("OfferWallSample");
        test.scripts.add<VideoAdOnExit>("VideoAdOnExit");
        test.load(R"(<object name="Main Camera"/>
                     <object name="services">
                       <script type="FacebookManager"/><script type="OfferWallSample"/><script type="VideoAdOnExit"/>
                     </object>)",
                  kScenes, "Intro");
        test.step();
    }

    void enter(const std::string& scene) {
        test.world().loadScene(scene);
        test.step();
    }
    void tell(const std::string& method, const std::string& text = "") {
        EXPECT_TRUE(test.world().find("services")->sendMessage(method, text)) << method;
    }
    Animation& indicator() { return test.world().find("Loading")->animation(); }
    bool shareButtonShows() { return test.world().find("Dugme face/icon")->renderer().enabled; }

    // This list and the player stand before test because its scripts refer to them. Members are
    // destroyed in reverse order, so the world goes first.
    std::vector<std::string> heard;
    PlayerInfo player{.name = "Guest"};
    TestWorld test;
    FakeSocialNetwork& social = test.social;
    FakeOfferWall& wall = test.offerWall;
};

TEST_F(Networks, ALoginTakesTheFirstNameAndLogsNoToken) {
    enter("Menu");
    tell("UserLogin");
    // The loading sign runs forwards while the login is open, and backwards, at speed -1, once it
    // is answered.
    EXPECT_EQ(indicator().state("Loading start 1").speed, 1);
    social.loggedIn = true;
    social.logins.at(0)({.fields = {{"access_token", "s3cret"}}});
    EXPECT_EQ(indicator().state("Loading start 1").speed, -1);
    EXPECT_THAT(heard, ElementsAre("LogedIn"));
    EXPECT_THAT(test.logLines, Not(Contains(HasSubstr("s3cret"))));

    // A login sends two graph requests. The second is answered with an error and then with an
    // empty first name, and neither may undo the name from the first.
    ASSERT_EQ(social.graphRequests.size(), 2);
    social.graphRequests[0]({.fields = {{"first_name", "Ana"}}});
    social.graphRequests[1]({.error = "gone"});
    social.graphRequests[1]({.fields = {{"first_name", ""}}});
    EXPECT_EQ(player.name, "Ana");
    EXPECT_EQ(test.preferences.getString("name"), "Ana");
    EXPECT_EQ(test.world().find("PlayerName")->text().text, "Ana");

    // Already logged in, so this must not open a second login.
    tell("UserLogin");
    EXPECT_EQ(social.logins.size(), 1);
    tell("UserLogOut");
    EXPECT_FALSE(social.loggedIn);
}

TEST_F(Networks, ARememberedLoginNamesThePlayerInTheFirstScene) {
    social.loggedIn = true;
    // With a remembered login, being initialised is enough to send the name request. This scene
    // has no PlayerName text, so the name must reach the preferences without one.
    social.initialised();
    social.graphRequests.at(0)({.fields = {{"first_name", "Ana"}}});
    EXPECT_EQ(test.preferences.getString("name"), "Ana");
}

TEST_F(Networks, AFailedOrCancelledLoginShowsThePanelOnlyWhereThereIsOne) {
    enter("Menu");
    tell("UserLogin");
    social.logins.at(0)({.error = "offline"});
    EXPECT_THAT(test.logLines, Contains("Login error: offline"));

    tell("UserLogin");
    // The second login is asked for in Menu but answered in Play, which has no panel. So heard
    // keeps the one ShowNoConnection of the first failure.
    enter("Play");
    social.logins.at(1)({.cancelled = true});
    EXPECT_THAT(test.logLines, Contains("Login canceled by user"));
    EXPECT_FALSE(indicator().isPlaying());
    EXPECT_THAT(heard, ElementsAre("ShowNoConnection"));
    EXPECT_THAT(social.graphRequests, IsEmpty());
}

TEST_F(Networks, AShareWhileLoggedOutOpensOneDialogAndPaysEvenIfCancelled) {
    enter("Play");
    tell("ShareScore");
    social.loggedIn = true;
    // The login reply carries no fields, yet it lets the waiting share go on without a second
    // ShareScore.
    social.logins.at(0)({});
    ASSERT_EQ(social.shares.size(), 1);
    EXPECT_EQ(social.shares[0].first.description, kPromotionalText);

    social.shares[0].second({.cancelled = true});
    // One answered share leaves 2 tokens here, and two leave 4 in the next test.
    EXPECT_EQ(test.preferences.getInt("tokens"), 2);
    EXPECT_FALSE(shareButtonShows());
    EXPECT_THAT(heard, ElementsAre("CancelPost"));
}

TEST_F(Networks, ALateShareReplyPaysAndLeavesTheNewSceneAlone) {
    social.loggedIn = true;
    enter("Play");
    tell("ShareScore");
    tell("FeedShare", "Which river?");
    EXPECT_EQ(social.shares.at(1).first.description, "Which river?");
    enter("Menu");
    // Both replies belong to the scene that was left. They still pay, but Menu's own share button
    // stays visible and its controller hears nothing.
    for (const auto& [link, reply] : social.shares) reply({});
    EXPECT_EQ(test.preferences.getInt("tokens"), 4);
    EXPECT_TRUE(shareButtonShows());
    EXPECT_THAT(heard, IsEmpty());
}

TEST(AccountNames, AreReadableAndHoldNoCoinMark) {
    // Each row holds the given name, the longest length and the result. The second loses its @ and
    // is cut to nine characters, anamail.e. The Cyrillic row shows that characters are counted,
    // not bytes. A name that is blank without its marks, holds a line break or is not valid UTF-8
    // gives none. The \xFF literal is split because the A after it would be read as another hex
    // digit.
    const std::vector<std::tuple<std::string, std::size_t, std::optional<std::string>>> names{
        {"Ana", 9, "Ana"},
        {"ana@mail.example", 9, "anamail.e"},
        {"Ђорђе", 3, "Ђор"},
        {"@ @", 9, std::nullopt},
        {"An\na", 9, std::nullopt},
        {"\xFF"
         "Ana",
         9, std::nullopt},
    };
    for (const auto& [given, longest, readable] : names)
        EXPECT_EQ(readableName(given, longest), readable) << given;
}

TEST(SharedQuestion, TurnsTheAnswersByTheDraw) {
    const std::array<std::string, 7> question{"_city", "Where?", "right", "x", "y", "z", ""};
    Random random;
    // Take right, x, y, z as answers 0 to 3. A draw of 0 starts at answer 1, so right comes last
    // as D; a draw of 3 wraps round to answer 0, so right comes first.
    random.script({0, 3});
    EXPECT_EQ(SharedQuestionText(question, random), "Where?A. x   B. y  C. z  D. right");
    EXPECT_EQ(SharedQuestionText(question, random), "Where?A. right   B. x  C. y  D. z");
}

TEST_F(Networks, PointsFoundInTheFirstSceneArePaidOnceInTheMenu) {
    wall.listener({Kind::BalanceRead, 25});
    wall.listener({Kind::BalanceRead, 25});
    test.step(10);
    // The first scene has no controller to take coins, so the points are noted but no spend is
    // started yet.
    EXPECT_THAT(wall.calls, ElementsAre("readBalance"));

    enter("Menu");
    wall.listener({Kind::BalanceRead, 25});  // while the spend is unanswered
    test.step(10);
    // The first confirmation settles the spend under way and pays 25. The repeated one finds no
    // open spend and pays nothing.
    wall.listener({Kind::PointsSpent, 0});
    wall.listener({Kind::PointsSpent, 0});
    EXPECT_THAT(wall.calls, ElementsAre("readBalance", "spend 25"));
    EXPECT_THAT(heard, ElementsAre("25 coins"));
}

TEST_F(Networks, PointsEarnedDuringASpendAreSpentNext) {
    enter("Play");
    wall.listener({Kind::BalanceRead, 5});
    wall.balance = 3;
    // The number here is the balance that is left, not the amount spent. The 5 read before is
    // paid, the remaining 3 start a second spend, and the 0 ends the chain.
    wall.listener({Kind::PointsSpent, 3});
    wall.balance = 0;
    wall.listener({Kind::PointsSpent, 0});
    EXPECT_THAT(heard, ElementsAre("5 coins", "3 coins"));
}

TEST(OfferWallStart, ConnectsWithTheProductsIdAndKeyOnlyIfThereIsOne) {
    using Calls = std::vector<std::string>;
    // An empty id leaves out the connect call, but the balance is still read. A new world for each
    // id keeps the calls apart.
    for (const std::string id : {"", "app0123"}) {
        TestWorld test;
        test.scripts.add<OfferWallSample>("OfferWallSample");
        test.settings = {.offerWallId = id, .offerWallKey = "key"};
        test.load("<object name='wall'><script type='OfferWallSample'/></object>");
        test.step();
        const Calls expected =
            id.empty() ? Calls{"readBalance"} : Calls{"connect app0123 key", "readBalance"};
        EXPECT_EQ(test.offerWall.calls, expected);
    }
}

TEST_F(Networks, NoBalanceAndAFailedSpendPayNothingUntilTheNextReturn) {
    enter("Menu");
    // Drops the calls made so far, so that the expected list begins with the first spend.
    wall.calls.clear();
    // Neither 0 nor -4 starts a spend, while 7 does. Once that spend has failed, a confirmation
    // that comes after it pays nothing.
    for (const int balance : {0, -4, 7}) wall.listener({Kind::BalanceRead, balance});
    wall.listener({Kind::SpendFailed});
    wall.listener({Kind::PointsSpent, 0});
    EXPECT_THAT(heard, IsEmpty());

    // Pausing and resuming stands for leaving the game and coming back. It reads the balance
    // again, which gives the failed 7 another try.
    test.world().setPaused(true);
    test.world().setPaused(false);
    wall.listener({Kind::BalanceRead, 7});
    EXPECT_THAT(wall.calls, ElementsAre("spend 7", "pause", "resume", "readBalance", "spend 7"));
}

TEST_F(Networks, WithoutVideosARewardApologisesAndAnExitEndsAtOnce) {
    tell("PlayAVideo", "false");
    // Neither true nor false, so it is dropped: the list below holds the one toast of the call
    // before.
    tell("PlayAVideo", "perhaps");
    EXPECT_THAT(test.activity.calls,
                ElementsAre(ElementsAre("ShowToast", "Sorry, There arent any videos avaiable!")));
    EXPECT_FALSE(test.device.quitRequested);
    tell("PlayAVideo", "true");
    EXPECT_TRUE(test.device.quitRequested);
}

TEST_F(Networks, OnlyARewardedVideoPaysAndOnlyTheExitVideoEnds) {
    enter("Menu");
    test.videos.available = true;
    test.settings.videoRewardZone = "reward";
    test.settings.videoExitZone = "exit";

    tell("PlayAVideo", "false");
    // Only the first reply leads to a payment. The others say false, lack a part, or carry an
    // amount that is not a positive number.
    for (const char* reply :
         {"true#coins#5", "false#coins#6", "", "true#coins", "true#coins#many", "true#coins#-1"}) {
        tell("OnV4VCResult", reply);
    }
    tell("OnVideoFinished");
    tell("PlayAVideo", "true");
    // A well-formed reward during the exit video is not paid and does not end the game. Ending
    // waits for OnVideoFinished, which had no such effect after the rewarded video.
    tell("OnV4VCResult", "true#coins#7");
    EXPECT_FALSE(test.device.quitRequested);
    tell("OnVideoFinished");

    EXPECT_TRUE(test.device.quitRequested);
    EXPECT_THAT(heard, ElementsAre("5 coins"));
    EXPECT_THAT(test.videos.shown, ElementsAre("reward", "exit"));
}

}  // namespace
}  // namespace pelvaro
