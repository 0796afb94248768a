/*
 * Runs login, logout, name lookup and sharing against the host's social network, for callers that
 * reach it directly or by exposed message names. Requests return at once and their replies arrive
 * later through whileAlive(), which drops them if this object is gone. A successful login leads to
 * a request for the first name, which goes into the player's profile and the preferences. Shares
 * end in FeedCallBack(), which pays the tokens and tells the controller that was found when the
 * share began.
 */
#include "services/facebook_manager.h"

#include <algorithm>

#include "content/joined_arabic.h"
#include "content/player_info.h"
#include "platform/runtime.h"
#include "progress/loading_indicator.h"
#include "services/shared_texts.h"

namespace pelvaro {
namespace {

constexpr int kTokensForSharing = 2;

// The menu knows how to take its panel away again, so it is asked first.
void showNoConnection(World& world) {
    const ObjectRef panel = world.tryFind("nointernet");
    if (!panel) return;
    // When the camera object does not take the message, the panel's animation is played directly.
    if (!world.find("Main Camera")->sendMessage("ShowNoConnection"))
        panel->animation().playForwards("NoConnection");
}

}  // namespace

FacebookManager::FacebookManager(Object& object, PlayerInfo& player) : Script(object), player_(player) {
    expose("UserLogin", [this] { UserLogin(); });
    expose("UserLogOut", [this] { start("UserLogOut", UserLogOut()); });
    expose("FeedShare", [this](const std::string& text) { FeedShare(text); });
    expose("ShareScore", [this] { ShareScore(); });
}

SocialNetwork& FacebookManager::network() const { return world().host().social; }

// The reply usually captures this, so the reference to the object is tested before the reply runs.
// Replies handed to the network should be wrapped here.
SocialNetwork::Reply FacebookManager::whileAlive(SocialNetwork::Reply reply) {
    return [self = ObjectRef(object()), reply = std::move(reply)](const SocialResult& result) {
        if (self) reply(result);
    };
}

void FacebookManager::onCreate() {
    world().keepAcrossScenes(object());
    // Initialisation reports back without a result, so the wrapped reply is given an empty one.
    network().initialise(
        [done = whileAlive([this](const SocialResult&) { OnInitComplete(); })] { done({}); });
}

// Sets no text itself: it only asks for the name, and does nothing while nobody is logged in.
void FacebookManager::SetLoginButtonText() {
    if (network().isLoggedIn()) GetName();
}

void FacebookManager::GetName() {
    network().graphRequest("/me?fields=first_name",
                           whileAlive([this](const SocialResult& result) { SetUserNameCallback(result); }));
}

void FacebookManager::SetUserNameCallback(const SocialResult& result) {
    const auto field = result.fields.find("first_name");
    const std::optional<std::string> name =
        field == result.fields.end() ? std::nullopt : readableName(field->second);
    // A reply without the field, or with a name that readableName() rejects, leaves the current
    // name as it is.
    if (!name) return;
    player_.name = userName_ = *name;
    world().preferences().setString("name", player_.name);
    // The name is kept and stored as it was read; only the label gets the drawing order. Other
    // scenes are left alone, since find() is asked for the label only in "Menu".
    if (world().sceneName() == "Menu") world().find("PlayerName")->text().text = inDrawingOrder(player_.name);
}

void FacebookManager::UserLogin() {
    if (network().isLoggedIn()) return;
    showLoading(world());
    // The indicator is looked up after showLoading() and travels with the reply, so that
    // LoginCallback() hides the loading display only if that same object still exists.
    network().logIn({"public_profile"},
                    whileAlive([this, indicator = world().tryFind("Loading")](const SocialResult& result) {
                        LoginCallback(result, indicator);
                    }));
}

// The result's fields carry the access token, and stay out of the log.
void FacebookManager::LoginCallback(const SocialResult& result, const ObjectRef& indicator) {
    if (indicator) hideLoading(world());
    // A reply without an error still counts as cancelled if the network reports no login.
    if (!result.error.empty() || !network().isLoggedIn()) {
        showNoConnection(world());
        world().log().info(result.error.empty() ? "Login canceled by user" : "Login error: " + result.error);
        return;
    }
    SetLoginButtonText();
    GetName();
    if (const ObjectRef hint = world().tryFind("facenotif")) hint->animator().setBool("IsOpen", false);
    if (world().sceneName() == "Menu") world().find("Main Camera")->sendMessage("LogedIn");
}

void FacebookManager::FeedShare(const std::string& sharedQuestionText) {
    UserLogin();
    world().log().info("FeedShare");
    // The controller is looked up before the request, so the reply goes to the scene that asked
    // for the share.
    share(sharedQuestionText, [this, controller = world().tryFind("Main Camera")](const SocialResult&) {
        FeedCallBack(controller);
    });
}

void FacebookManager::ShareScore() {
    UserLogin();
    world().log().info("ShareScore");
    // Found now: by the time of the reply, these may be the names of another scene's objects.
    share(kPromotionalText,
          [this, controller = world().tryFind("Main Camera"), button = world().tryFind("Dugme face")](
              const SocialResult&) { ShareScoreCallBack(controller, button); });
}

void FacebookManager::share(const std::string& description, SocialNetwork::Reply reply) {
    const ProductSettings& settings = world().host().settings;
    network().shareLink({settings.shareLink, kShareTitle, description, settings.sharePictureLink},
                        whileAlive(std::move(reply)));
}

// Pays whatever the result, for a cancelled share too.
void FacebookManager::FeedCallBack(const ObjectRef& controller) {
    player_.tokens += kTokensForSharing;
    // Storing the profile does not save the preferences, so save() follows before the controller
    // is told.
    storeProfile(world().preferences(), player_, {&PlayerInfo::tokens});
    world().preferences().save();
    if (controller) controller->sendMessage("CancelPost");
}

void FacebookManager::ShareScoreCallBack(const ObjectRef& controller, const ObjectRef& button) {
    if (button) {
        // Hides at most the first two children, and fewer if the button has fewer, so child() is
        // not asked for a missing one.
        for (int child = 0; child < std::min(2, button->childCount()); ++child) {
            button->child(child)->renderer().enabled = false;
        }
    }
    FeedCallBack(controller);
}

Sequence FacebookManager::UserLogOut() {
    network().logOut();
    // Only the account's name is forgotten; the player keeps the name taken from it.
    userName_.clear();
    while (network().isLoggedIn()) co_await nextFrame();
    SetLoginButtonText();
}

}  // namespace pelvaro
