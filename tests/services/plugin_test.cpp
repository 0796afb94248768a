/*
 * Checks both directions of the bridge between the game and the Android plugin. Requests go out as
 * calls on the fake activity, and most also leave a status line in the log. Replies come in as
 * posted messages that need a step to arrive, and they change flags, the status text, the video
 * button, payments or input. The world starts in Intro, which has nobody to take coins, so a test
 * must load Menu before a reward can be paid.
 */
#include <gmock/gmock.h>

#include "platform/ui/controls.h"
#include "progress/progress.h"
#include "services/korvasin_cms.h"
#include "services/services.h"
#include "support/bare_scene.h"
#include "support/test_world.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::vector<std::string>>;

class CoinTaker : public Script {
public:
    CoinTaker(Object& object, std::vector<int>& payments) : Script(object) {
        expose("AnimInApp", [&payments](int coins) { payments.push_back(coins); });
    }
};

class Plugin : public testing::Test, public TestWorld {
protected:
    Plugin() {
        using namespace bare;
        registerServiceScripts(scripts, progress, services);
        scripts.add<CoinTaker>("CoinTaker", payments);
        const std::string input = object("Input", "<script type='Input'/>");
        // Input stands in both scenes, whereas the bridge is created in Intro alone and must still
        // answer after Menu is loaded.
        load(input + object("bridge", "<script type='KorvasinCMS'/>") +
                 object("Main Camera", "<camera size='5.4'/><eventSystem/>"),
             "<scene name='Menu'>" + input + object("Main Camera", "<script type='CoinTaker'/>") +
                 object("buy coins3", kButton) + "</scene>",
             "Intro");
    }

    void reply(const std::string& method, const std::string& text = "") {
        // Messages are addressed by object name. The scene calls the object bridge, so the name
        // KorvasinCMS must have been taken by the time this is delivered.
        postMessage(inbox, "KorvasinCMS", method, text);
        // Posting only queues the message. Without a step the checks after it would run before its
        // delivery.
        step();
    }
    std::string status() { return KorvasinCMS::Instance(world())->statusText(); }

    Progress progress;
    Services services;
    std::vector<int> payments;
};

TEST_F(Plugin, AFailedRequestIsLoggedAndTheGameGoesOn) {
    startPluginAction(world(), "Level");
    EXPECT_THAT(activity.calls, ElementsAre(ElementsAre("startAction", "Level")));
    // From here on the activity fails its calls, and the failure must end as a log line instead of
    // reaching the caller.
    activity.failing = true;
    askIfPluginActionIsLoaded(world(), "Reward");
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Error Contacting Android!")));
}

TEST_F(Plugin, ARewardInTheFirstSceneWaitsAndIsPaidOnce) {
    // The text does not set the amount: 5, nothing and 99 all pay 10. The two replies before Menu
    // merge into one waiting payment, and the one that arrives in Menu pays another 10.
    reply("RewardFinished", "5");
    reply("RewardFinished", "");
    world().loadScene("Menu");
    step(5);
    EXPECT_THAT(payments, ElementsAre(10));
    reply("RewardFinished", "99");
    EXPECT_THAT(payments, ElementsAre(10, 10));
}

TEST_F(Plugin, ReadinessHidesTheVideoButtonButNeverShowsItOnTheItemPage) {
    world().loadScene("Menu");
    Collider& button = world().find("buy coins3")->collider();
    // The part after the # names the action. Not being ready for Level leaves the button alone;
    // only Reward concerns it.
    reply("isActionLoadedResult", "NotReady#Level");
    EXPECT_TRUE(button.isTappable());
    reply("isActionLoadedResult", "NotReady#Reward");
    EXPECT_FALSE(button.isTappable());

    // Readiness is kept apart from enabled, which the page controls. Ready#Reward therefore does
    // not make a disabled button tappable, but once the page enables it again, nothing holds it
    // back.
    button.enabled = false;
    reply("isActionLoadedResult", "Ready#Reward");
    EXPECT_FALSE(button.isTappable());
    button.enabled = true;
    EXPECT_TRUE(button.isTappable());
}

TEST_F(Plugin, EveryRequestIsReachableByNameAndSaysWhatItAsks) {
    struct Request {
        std::string method;
        MessageArgument argument;
        // A part of the one line expected in the log; empty means that nothing may be logged.
        std::string status;
        // The method name and arguments that reach the activity; empty means no call.
        std::vector<std::string> call;
    };
    const std::string valueStatus = "Kliknut je GetValueFromServer sa optionID-jem: ";
    // The order of the rows matters. SetOptionID and SetFieldID make no call themselves but store
    // 12 and 100, which the later GetValueFromServer without an argument sends. Numbers may come
    // as a number or as text, as 12 and 100 do. A ShowBanner with a number instead of a text
    // passes no position on.
    const std::vector<Request> requests{
        {"StartCMSAction", "Level", "Kliknut je StartCMSAction za Level", {"startAction", "Level"}},
        {"IsActionLoaded", "Reward", "Kliknut je isActionLoaded za ID Reward", {"isActionLoaded", "Reward"}},
        {"ShowBanner", "Top", "Kliknut je ShowBanner", {"showBanner", "Top"}},
        {"ShowBanner", 3, "Kliknut je ShowBanner", {"showBanner"}},
        {"HideBanner", {}, "Kliknut je HideBanner", {"hideBanner"}},
        {"GetCurrentTimeFromServer",
         {},
         "Kliknuto je GetCurrentTimeFromServer",
         {"getCurrentTimeFromServer"}},
        {"GetValueFromServer",
         "coins#price",
         "Kliknut je GetValueFromServer sa optionName-om: : coins valueName-om: price",
         {"getValue", "coins", "price"}},
        {"GetValueFromServerWithValues",
         "10#83",
         valueStatus + "10 , i fieldID-jem: 83",
         {"getValueFromServer", "10", "83"}},
        {"SetOptionID", 12, "", {}},
        {"SetFieldID", "100", "", {}},
        {"GetValueFromServer",
         {},
         valueStatus + "12 , i fieldID-jem: 100",
         {"getValueFromServer", "12", "100"}},
        {"IsVideoReady", 4, "Kliknut je isVideoReady za ID 4", {"isVideoReady", "4"}},
        {"IsInterstitialReady", "5", "Kliknut je IsInterstitialReady za ID 5", {"IsInterstitialReady", "5"}},
        {"ShowKorvasinCMSInterstial",
         6,
         "Kliknut je ShowInterstial/VideoAd sa ID-jem: 6",
         {"ShowKorvasinCMSInterstitial", "6"}},
        {"ShowVideoAd", 1, "", {}},
        {"RemoveADs", {}, "", {}},
    };
    for (const Request& request : requests) {
        // Marks the end of the log, so that only the lines added by this request are compared.
        const std::size_t lines = logLines.size();
        EXPECT_TRUE(world().find("KorvasinCMS")->sendMessage(request.method, request.argument))
            << request.method;
        const std::vector<std::string> logged(logLines.begin() + static_cast<std::ptrdiff_t>(lines),
                                              logLines.end());
        if (request.status.empty()) {
            EXPECT_THAT(logged, IsEmpty()) << request.method;
        } else {
            EXPECT_THAT(logged, ElementsAre(HasSubstr(request.status))) << request.method;
        }
        EXPECT_EQ(activity.calls, request.call.empty() ? Calls{} : Calls{request.call}) << request.method;
        // The comparison above is with the whole list, so calls left over would fail the next row.
        activity.calls.clear();
    }

    // Two arguments in one text need both, and numbers must be numbers.
    for (const char* text : {"10", "10#x", "#", "10#83#1"}) {
        world().find("KorvasinCMS")->sendMessage("GetValueFromServerWithValues", std::string(text));
    }
    // A word is no number, and a name pair with three parts is refused like the texts above, so no
    // call may go out.
    world().find("KorvasinCMS")->sendMessage("IsVideoReady", std::string("four"));
    world().find("KorvasinCMS")->sendMessage("GetValueFromServer", std::string("a#b#c"));
    EXPECT_THAT(activity.calls, IsEmpty());
}

TEST_F(Plugin, RepliesSetTheirFlagsAndSayWhatCame) {
    // The last three share the form value#optionID#fieldID but are worded differently. With option
    // 10, field 83 is reported as value 1 and field 102 as value 2, while option 12 with field 100
    // gets the plain wording.
    const std::vector<std::pair<std::string, std::string>> replies{
        {"onCMSReady", "false"},
        {"onCMSReady", "true"},
        {"BannerAlert", "Unavailable"},
        {"BannerAlert", "Ready"},
        {"VideoADAlert", "Reward"},
        {"InterstitialStatus", "Ready#7"},
        {"ValueFromServer", "coins#price#20"},
        {"ReturnedValueFromServer", "5#10#83"},
        {"ReturnedValueFromServer", "6#10#102"},
        {"ReturnedValueFromServer", "7#12#100"},
    };
    std::vector<std::string> statuses;
    for (const auto& [method, text] : replies) {
        reply(method, text);
        // Has to be read after each reply, since the next one overwrites it.
        statuses.push_back(status());
    }
    EXPECT_THAT(statuses,
                ElementsAre("Doslo je do greske, CMS jos uvek nije inicijalizovan!",
                            "CMS je inicijalizovan :)", "Banner unavailable!", "Banner ready!",
                            "Dobio si nagradu od XXX coin-a", "Interstitial sa ID-jem: 7 je dostupan",
                            "Procitana vrednost za option:coins i field:price sa servera je: 20",
                            "Procitana vrednost 1 sa servera je: 5 , za optionID: 10 , za fieldID: 83",
                            "Procitana vrednost 2 sa servera je: 6 , za optionID: 10 , za fieldID: 102",
                            "7 , optionID: 12 , fieldID: 100"));
    // Each flag was first reported as not ready and then as ready, so the later reply must win.
    EXPECT_TRUE(services.cmsReady && services.bannerReady);
    world().loadScene("Menu");
    // This reply announces a reward in the status but pays nothing, neither from Intro earlier nor
    // here with a CoinTaker present. Payment comes with RewardFinished.
    reply("VideoADAlert", "Reward");
    EXPECT_THAT(payments, IsEmpty());
}

TEST_F(Plugin, MalformedRepliesLeaveTheStatusAlone) {
    // Gives the status a known text that the bad replies must not replace. The server sends the
    // day first and the status shows the month first, so 05.03 becomes 03/05.
    reply("CurrentTime", "05.03.2024 17:40:09");
    const std::string before = status();
    EXPECT_EQ(before, "Trenutno vreme na serveru je: 03/05/2024 17:40:09");
    for (const char* method :
         {"onCMSReady", "BannerAlert", "isActionLoadedResult", "VideoADAlert", "InterstitialStatus",
          "ValueFromServer", "ReturnedValueFromServer", "CurrentTime"}) {
        // The last text has the form of a time, but February has no 31st day, so even CurrentTime
        // must refuse it.
        for (const char* text : {"", "#", "Maybe#Reward", "31.02.2024 17:40:09"}) {
            reply(method, text);
            EXPECT_EQ(status(), before) << method << " " << text;
        }
    }
}

TEST_F(Plugin, BlockedInputReachesNobodyAndComesBackAfterTwoBlocks) {
    const InputShim& input = services.input;
    const EventSystem& events = *world().find("Main Camera")->tryGet<EventSystem>();
    reply("TurnOffUserInteraction");
    world().input().pressPointer({100, 200});
    // Blocks do not add up: this second one is lifted together with the first by a single
    // TurnOnUserInteraction.
    reply("TurnOffUserInteraction");
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.mousePosition, InputShim::outsite);
    EXPECT_EQ(input.touchCount, 0);
    EXPECT_FALSE(events.enabled);

    reply("TurnOnUserInteraction");
    // The pointer was pressed during the block and is still down, so the press and its position
    // show up as soon as input is back.
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_EQ(input.mousePosition, Vec3(100, 200, 0));
    EXPECT_TRUE(events.enabled);
}

}  // namespace
}  // namespace pelvaro
