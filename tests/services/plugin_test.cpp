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
        load(input + object("bridge", "<script type='KorvasinCMS'/>") +
                 object("Main Camera", "<camera size='5.4'/><eventSystem/>"),
             "<scene name='Menu'>" + input + object("Main Camera", "<script type='CoinTaker'/>") +
                 object("buy coins3", kButton) + "</scene>",
             "Intro");
    }

    void reply(const std::string& method, const std::string& text = "") {
        inbox.postMessage("KorvasinCMS", method, text);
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
    activity.failing = true;
    askIfPluginActionIsLoaded(world(), "Reward");
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Error Contacting Android!")));
}

TEST_F(Plugin, ARewardInTheFirstSceneWaitsAndIsPaidOnce) {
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
    reply("isActionLoadedResult", "NotReady#Level");
    EXPECT_TRUE(button.isTappable());
    reply("isActionLoadedResult", "NotReady#Reward");
    EXPECT_FALSE(button.isTappable());

    button.enabled = false;
    reply("isActionLoadedResult", "Ready#Reward");
    EXPECT_FALSE(button.isTappable());
    button.enabled = true;
    EXPECT_TRUE(button.isTappable());
}

TEST_F(Plugin, MalformedRepliesLeaveTheStatusAlone) {
    reply("CurrentTime", "05.03.2024 17:40:09");
    const std::string before = status();
    EXPECT_EQ(before, "Trenutno vreme na serveru je: 03/05/2024 17:40:09");
    for (const char* method :
         {"onCMSReady", "BannerAlert", "isActionLoadedResult", "VideoADAlert", "InterstitialStatus",
          "ValueFromServer", "ReturnedValueFromServer", "CurrentTime"}) {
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
    reply("TurnOffUserInteraction");
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.mousePosition, InputShim::outsite);
    EXPECT_EQ(input.touchCount, 0);
    EXPECT_FALSE(events.enabled);

    reply("TurnOnUserInteraction");
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_EQ(input.mousePosition, Vec3(100, 200, 0));
    EXPECT_TRUE(events.enabled);
}

}  // namespace
}  // namespace pelvaro
