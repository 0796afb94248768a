/*
 * Checks the services that the desktop host offers in place of a phone's: activity calls, rewards,
 * notifications, links, sharing and the keyboard line. The fixture puts a Listener on the two
 * objects that the host sends messages to, and each test makes a call, runs some frames and
 * compares what was heard or shown. Messages collect in one shared list that hearAfter() empties,
 * so every check sees just what came since the last one. Time is counted in frames, 60 to the
 * second.
 */
#include <gmock/gmock.h>

#include "desktop/services/host_phrases.h"
#include "game/game_state.h"
#include "platform/runtime.h"
#include "small_game.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands where the plugin's bridge and the scene's controller would, and notes what the host tells them.
class Listener : public Script {
public:
    // The list is held by reference and must outlive the object that carries this script.
    Listener(Object& object, std::vector<std::string>& heard) : Script(object) {
        const auto noter = [&heard](const std::string& method) {
            // The method name is captured by value, because the loop variable it comes from is
            // gone by the time a message arrives.
            return [&heard, method](const std::string& text) { heard.push_back(method + "(" + text + ")"); };
        };
        for (const std::string method :
             {"onCMSReady", "BannerAlert", "RewardFinished", "isActionLoadedResult", "VideoADAlert",
              "InterstitialStatus", "ValueFromServer", "ReturnedValueFromServer", "CurrentTime",
              "TurnOffUserInteraction", "TurnOnUserInteraction", "ShowAd", "LogedIn", "FacebookPosted"}) {
            expose(method, noter(method));
        }
    }
};

class LocalServices : public testing::Test {
protected:
    LocalServices() {
        // The listeners must be in place before the first frame, since that frame already brings
        // the messages kept in atLaunch.
        driver.world().create("KorvasinCMS").add<Listener>(heard);
        driver.world().find("Main Camera")->add<Listener>(heard);
        atLaunch = hearAfter(1);
    }
    // Runs after each test of the fixture, so a fault fails a test even if its own checks pass.
    ~LocalServices() override { EXPECT_THAT(driver.faults(), IsEmpty()); }

    void call(const std::string& method, const ActivityArguments& arguments = {}) {
        driver.host().activity.call(method, arguments);
    }
    std::vector<std::string> hearAfter(int frames) {
        driver.step(frames);
        // The exchange hands over the list and leaves an empty one behind.
        return std::exchange(heard, {});
    }
    bool toasts(std::string_view words) {
        // Half a second gives the toast time to appear before it is looked for.
        driver.step(30);
        return driver.shows(words);
    }

    SmallGame game;
    // Declared before the driver, so the list is still there while the driver and its listeners
    // are torn down.
    std::vector<std::string> heard;
    std::vector<std::string> atLaunch;
    Driver driver{game.options()};
};

TEST_F(LocalServices, AnswerEachCallInItsFormat) {
    EXPECT_THAT(atLaunch, ElementsAre("onCMSReady(true)", "isActionLoadedResult(Ready#Reward)"));
    // Each case holds a method, its arguments and the messages expected within one frame; an empty
    // list demands silence. The calls share one driver and one clock: the time is asked for about
    // 20 frames in, less than a second after the start, so it still reads 12:00:00. Many more
    // cases ahead of it would change that answer.
    const std::vector<std::tuple<std::string, ActivityArguments, std::vector<std::string>>> cases{
        {"ShowAdMob", {}, {}},
        {"HideAdMob", {}, {}},
        {"chartboostOpali", {}, {}},
        {"ClickedOnInApp", {}, {}},
        {"LeaderBoardOpen", {}, {}},
        {"ClickedOnPowers", {"stop"}, {}},
        {"GamesWon", {}, {}},
        {"GamesLost", {}, {}},
        {"LevelUp", {"LevelUp_2"}, {}},
        {"BoughtInApp", {"traps_7"}, {}},
        {"BragOnWall", {"I won"}, {}},
        {"FacebookLogin", {"string2"}, {"LogedIn(local|" + accountFirstName() + ")"}},
        {"startAction", {"Level"}, {}},
        {"isActionLoaded", {"Reward"}, {"isActionLoadedResult(Ready#Reward)"}},
        {"isActionLoaded", {"Level"}, {"isActionLoadedResult(NotReady#Level)"}},
        {"showBanner", {}, {"BannerAlert(Unavailable)"}},
        {"showBanner", {"Top"}, {"BannerAlert(Unavailable)"}},
        {"hideBanner", {}, {}},
        {"getCurrentTimeFromServer", {}, {"CurrentTime(01.01.2026 12:00:00)"}},
        {"getValue", {"a", "b"}, {"ValueFromServer(a#b#)"}},
        {"getValueFromServer", {"10", "83"}, {"ReturnedValueFromServer(#10#83)"}},
        {"isVideoReady", {"1"}, {"VideoADAlert(NotReady)"}},
        {"IsInterstitialReady", {"4"}, {"InterstitialStatus(NotReady#4)"}},
        {"ShowKorvasinCMSInterstitial", {"4"}, {}},
    };
    for (const auto& [method, arguments, replies] : cases) {
        call(method, arguments);
        EXPECT_EQ(hearAfter(1), replies) << method;
    }
    EXPECT_FALSE(driver.hasQuit());
    // Leaving comes last, after the check that none of the calls above has ended the game.
    call("startAction", {"Exit"});
    EXPECT_TRUE(driver.hasQuit());
}

TEST_F(LocalServices, RefuseUnknownMethodsAndWrongArguments) {
    EXPECT_THROW(call("Dance"), std::exception);
    EXPECT_THROW(call("ShowToast"), std::exception);
    EXPECT_THROW(call("ShowToast", {7}), std::exception);
    // A refused call is still recorded, with its number turned to text. Taking the calls empties
    // the record, so the second look finds nothing.
    EXPECT_EQ(driver.takeCalls().back(), (ActivityCall{"ShowToast", "7"}));
    EXPECT_THAT(driver.takeCalls(), IsEmpty());
}

TEST_F(LocalServices, TheRewardBlocksInputForFiveSecondsAndPaysOnceEvenAcrossAScene) {
    // The listener on this object has to survive the scene change below, or the end of the reward
    // would go unheard.
    driver.world().keepAcrossScenes(*driver.world().find("KorvasinCMS"));
    call("startAction", {"Reward"});
    EXPECT_THAT(hearAfter(100), ElementsAre("TurnOffUserInteraction()"));
    // A second request while the first reward is running must be ignored: it brings no further
    // message now and no second payment later.
    call("startAction", {"Reward"});
    driver.world().loadScene("Intro");
    // This completes 300 frames, exactly five seconds, with the reward still on show. The next
    // frame gives the input back first and then pays.
    EXPECT_THAT(hearAfter(200), IsEmpty());
    EXPECT_TRUE(driver.shows("+10"));
    EXPECT_THAT(driver.world().find("HostPhoto")->renderer().picture()->file,
                testing::StartsWith("_landmark/"));

    EXPECT_THAT(hearAfter(1), ElementsAre("TurnOnUserInteraction()", "RewardFinished(10)"));
    EXPECT_THAT(hearAfter(400), IsEmpty());
    EXPECT_THAT(driver.texts(), IsEmpty());
}

TEST_F(LocalServices, ANotificationComesWhenDueAndReplacesOneOfItsId) {
    // The arguments are text, delay in seconds and id. The third call takes over id 1, so early
    // does not come at one second, and late comes at four.
    call("sendNotification", {"early", 1, 1});
    call("sendNotification", {"other", 2, 2});
    call("sendNotification", {"late", 4, 1});
    driver.step(3 * kFramesPerSecond);
    EXPECT_THAT(driver.surroundings().notifications, ElementsAre("other"));
    driver.step(9 * kFramesPerSecond);
    EXPECT_THAT(driver.surroundings().notifications, ElementsAre("other", "late"));
}

TEST_F(LocalServices, SayWhatTheyDidOrCannotDo) {
    for (const char* link : {"", "/developer", "file:///etc/passwd", "--help", "https://a.example/x y"}) {
        // Puts other words on the screen first, so that a message left over from the previous link
        // cannot pass for this one's.
        call("ShowToast", {"another"});
        driver.host().browser.open(link);
        EXPECT_TRUE(toasts("no web page")) << link;
    }
    driver.host().browser.open("https://a.example/x");
    // The list holds this link alone, which also shows that none of the refused ones above was
    // opened.
    EXPECT_THAT(driver.surroundings().links, ElementsAre("https://a.example/x"));

    driver.host().offerWall.showOffers();
    EXPECT_TRUE(toasts("no offers"));

    driver.host().social.shareLink({.title = "Title", .description = "Text"}, [](const SocialResult&) {});
    EXPECT_TRUE(toasts("clipboard"));
    EXPECT_EQ(driver.surroundings().clipboard, "Title\nText");

    // After four seconds without a new message the last toast has gone.
    driver.step(4 * kFramesPerSecond);
    EXPECT_THAT(driver.texts(), IsEmpty());
}

TEST_F(LocalServices, TheInputLineShowsWhileTheKeyboardIsOpen) {
    driver.world().keyboard().open("Ann", 8);
    driver.type("Bea");
    EXPECT_TRUE(toasts("Bea"));
    driver.back();
    driver.step(kFramesPerSecond);
    EXPECT_THAT(driver.texts(), IsEmpty());
}

TEST_F(LocalServices, SpeakThePlayersLanguage) {
    // A reference to the game's own setting, so choosing here changes the language in which the
    // host speaks.
    Language& language = driver.game().state().progress.language;
    language.choose("_de");
    driver.host().offerWall.showOffers();
    EXPECT_TRUE(toasts("Version des Spiels"));
    driver.world().keyboard().open("", 8);
    EXPECT_TRUE(toasts("Gib deinen Namen ein"));

    // An Arabic line is drawn turned around, and the name with it.
    Language arabic;
    arabic.choose("_ar");
    const std::string greeting =
        HostPhrases().say(HostText::Greeting, arabic, driver.world().library(), "Bea27");
    // The name must still read forwards inside the reversed line, not as 72aeB, and no @ may be
    // left in the result.
    EXPECT_THAT(greeting, testing::HasSubstr("Bea27"));
    EXPECT_THAT(greeting, testing::Not(testing::HasSubstr("@")));
}

TEST(LocalActivity, ReportsEventsToTheLogAndShowsToasts) {
    SmallGame game;
    std::vector<std::string> log;
    DriverOptions options = game.options();
    // Each line is copied into a string, since a view does not keep its text alive. The log is
    // declared before the driver that writes to it.
    options.log = [&log](std::string_view line) { log.emplace_back(line); };
    Driver driver(std::move(options));
    driver.step();
    driver.host().activity.call("ClickedOnPowers", {"turbo"});
    driver.host().activity.call("GamesWon", {});
    driver.host().activity.call("ShowToast", {"Sorry, There arent any videos avaiable!"});
    driver.step(30);
    EXPECT_THAT(log, testing::IsSupersetOf({"Event: ClickedOnPowers turbo", "Event: GamesWon"}));
    EXPECT_TRUE(driver.shows("Sorry, There arent any videos avaiable!"));
}

}  // namespace
}  // namespace pelvaro
