#pragma once

#include <string>

#include "platform/host/networks.h"
#include "platform/scene/script.h"

namespace pelvaro {

struct PlayerInfo;

// Logging in to the social network, which gives the player the account's first name, and sharing, which pays
// slot-machine tokens. It is kept for the whole run.
class FacebookManager : public Script {
public:
    FacebookManager(Object& object, PlayerInfo& player);

    void onCreate() override;

    void UserLogin();
    // Both also start a login if nobody is logged in, and do not wait for it.
    void FeedShare(const std::string& sharedQuestionText);
    void ShareScore();

    const std::string& userName() const { return userName_; }

private:
    SocialNetwork& network() const;
    // A reply may come scenes later, or after this object is gone.
    SocialNetwork::Reply whileAlive(SocialNetwork::Reply reply);

    void OnInitComplete() { SetLoginButtonText(); }
    void SetLoginButtonText();
    void GetName();
    void SetUserNameCallback(const SocialResult& result);
    void LoginCallback(const SocialResult& result, const ObjectRef& indicator);
    void share(const std::string& description, SocialNetwork::Reply reply);
    void FeedCallBack(const ObjectRef& controller);
    void ShareScoreCallBack(const ObjectRef& controller, const ObjectRef& button);
    Sequence UserLogOut();

    PlayerInfo& player_;
    std::string userName_;
};

}  // namespace pelvaro
