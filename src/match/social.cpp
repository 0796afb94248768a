/*
 * Runs the social login, the wall post that may follow it, and the sharing of a question.
 * FacebookLoginFunk probes the network and passes the login to the activity; the answer arrives
 * through LogedIn or LogedInNoPost, or a timer gives up. The loading and stopToPost flags show the
 * rest of the match that a wait is on, so each ending has to clear what its wait has set.
 */
#include "match/social.h"

#include "platform/runtime.h"
#include "progress/loading_indicator.h"
#include "progress/web_wait.h"
#include "services/android_extension.h"
#include "services/shared_texts.h"
#include "turns/match.h"
#include "turns/panels.h"

namespace pelvaro {
namespace {

constexpr double kPatienceSeconds = 5;
// An account's first name keeps one character more than a name typed in the menu's name entry (8).
constexpr std::size_t kLongestName = 9;
constexpr int kTokensForPost = 2;

void endLoginWait(Match& match) {
    // The quit dialog ignores taps while this flag is set, so it must be cleared on failure as
    // well as on success.
    match.modes.loading = false;
    hideLoading(match.world);
}

void CancelLogin(Match& match) {
    endLoginWait(match);
    match.modes.stopToPost = false;
}

void acceptLogin(Match& match) {
    // The name must match the one given to callAfter. Otherwise the timer would still fire after a
    // successful login and clear stopToPost in the middle of a post.
    match.controller.cancelCalls("CancelLogin");
    endLoginWait(match);
    match.preferences.setInt("AutoLogin", 1);
    match.progress.achievments.complete(Achievement::SocialLogin, match.preferences);
}

void postOnWall(Match& match) {
    callActivity(match.world, "BragOnWall", {std::string(kPromotionalText)});
    showLoading(match.world);
    match.modes.stopToPost = true;
    // The tokens are added as the request is handed over, and CancelPost doesn't take them back.
    match.addItem(Item::Token, kTokensForPost);
    match.preferences.save();
    match.controller.callAfter(kPatienceSeconds, "CancelPost", [&match] { CancelPost(match); });
}

}  // namespace

void shareQuestion(const Match& match) {
    const std::string text = SharedQuestionText(match.question.pitanje.texts(), match.world.random());
    match.find("FacebookManager")->sendMessage("FeedShare", text);
}

void CancelPost(Match& match) {
    // Two waits end here: the share prompt if shareQuestion is set, otherwise the loading
    // indicator that postOnWall put up.
    if (match.modes.shareQuestion) {
        closeSharePrompt(match);
    } else {
        hideLoading(match.world, 2);
    }
    match.modes.stopToPost = false;
}

Sequence FacebookLoginFunk(Match& match) {
    // Set before the first wait, so the flag already holds during the second in which no indicator
    // is visible.
    match.modes.loading = true;
    co_await seconds(1);
    showLoading(match.world);
    const Host& host = match.world.host();
    const WebRequestPtr probe = host.http.get(host.settings.socialHomeLink);
    co_await untilDone(probe);
    if (!probe->error.empty()) {
        endLoginWait(match);
        co_return;
    }
    match.progress.clock.cantFindConnection = false;
    callActivity(match.world, "FacebookLogin", {"string2"});
    // The timer starts only after the probe has finished, so a slow network takes nothing from the
    // activity's time.
    match.controller.callAfter(kPatienceSeconds, "CancelLogin", [&match] { CancelLogin(match); });
}

void LogedIn(Match& match, const std::string& reply) {
    // The login is accepted before the reply is read, so it counts even when the name is unusable.
    acceptLogin(match);
    const std::vector<std::string> parts = split(reply, "|");
    // "42|Player" splits into the id "42" and the name "Player". "42" alone gives one part, so no
    // name is stored and no post is made.
    const std::optional<std::string> name =
        parts.size() < 2 ? std::nullopt : readableName(parts[1], kLongestName);
    if (!name) return;
    match.player.fBookId = parts[0];
    match.player.name = *name;
    match.preferences.setString("name", match.player.name);
    match.preferences.setString("fBookId", match.player.fBookId);
    postOnWall(match);
}

void LogedInNoPost(Match& match) {
    acceptLogin(match);
    match.modes.stopToPost = false;
}

}  // namespace pelvaro
