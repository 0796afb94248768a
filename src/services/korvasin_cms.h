#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host/activity.h"
#include "platform/scene/script.h"

namespace pelvaro {

struct Services;

// The bridge to the content-management plugin: requests go out as activity calls, and replies come back as
// named messages. The game asks it for the actions "Level" (a break), "Reward" (a video that pays) and
// "Exit".
class KorvasinCMS : public Script {
public:
    KorvasinCMS(Object& object, Services& services);

    // Null when there is no bridge.
    static KorvasinCMS* Instance(World& world);

    void onCreate() override;
    void onFrame() override;

    void StartCMSAction(const std::string& actionName);
    void IsActionLoaded(const std::string& actionName);
    void ShowBanner(const std::string& actionName);
    void ShowBanner(int ID);
    void HideBanner();
    void GetCurrentTimeFromServer();
    void GetValueFromServer(const std::string& optionName, const std::string& valueName);
    void GetValueFromServerWithValues(int option_ID, int field_ID);
    void GetValueFromServer();
    void IsVideoReady(int ID);
    void IsInterstitialReady(int ID);
    void ShowKorvasinCMSInterstial(int ID);
    void SetOptionID(int ID) { optionID_ = std::to_string(ID); }
    void SetFieldID(int ID) { fieldID_ = std::to_string(ID); }

    // What happened last, in Serbian, as it was logged.
    const std::string& statusText() const { return statusText_; }

    bool transferObjectsBetweenScenes = true;

private:
    void exposeRequests();
    void exposeNumber(const std::string& name, const std::function<void(int)>& method);
    void exposeReplies();

    void onCMSReady(const std::string& ready);
    void BannerAlert(const std::string& status);
    void RewardFinished(const std::string& amount);
    void isActionLoadedResult(const std::string& reply);
    void VideoADAlert(const std::string& status);
    void InterstitialStatus(const std::string& reply);
    void ValueFromServer(const std::string& reply);
    void ReturnedValueFromServer(const std::string& reply);
    void CurrentTime(const std::string& reply);

    void Logger(const std::string& line) const;
    void report(std::string status);
    void request(std::string status, const std::string& method,
                 const std::vector<ActivityArgument>& arguments = {});
    void requestValue(const std::string& option, const std::string& field);
    bool sceneHasShop() const;
    void payRewards();

    Services& services_;
    std::string statusText_;
    std::string optionID_;
    std::string fieldID_;
    int rewardsOwed_ = 0;  // the first scene cannot take coins, so they wait
};

// Both do nothing when there is no bridge.
void startPluginAction(World& world, const std::string& actionName);
void askIfPluginActionIsLoaded(World& world, const std::string& actionName);

}  // namespace pelvaro
