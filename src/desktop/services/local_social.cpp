/*
 * Plays the part of a social network with what the machine has: a flag in the preferences is the
 * login, the account's first name is the profile, and the clipboard takes what is shared. Replies
 * to the caller are posted to the inbox, not called directly.
 */
#include "desktop/services/local_social.h"

#include <pwd.h>
#include <unistd.h>

#include "desktop/services/plain_letters.h"
#include "platform/base/strings.h"

namespace pelvaro {
namespace {

constexpr const char* kLoggedInKey = "LocalProfile";

}  // namespace

std::string accountFirstName() {
    // Null if the user has no entry. The record belongs to the C library and later lookups may
    // overwrite it, so the result is copied out.
    const passwd* account = getpwuid(getuid());
    if (account == nullptr) return "Player";
    // The field may hold more after a comma: "Player One,Room 5" leaves "Player One", and then
    // "Player".
    const std::string fullName = split(account->pw_gecos != nullptr ? account->pw_gecos : "", ",").front();
    // These views point into fullName, which must live until the name is copied.
    const std::vector<std::string_view> names = words(fullName);
    return std::string(names.empty() ? account->pw_name : names.front());
}

void LocalSocial::initialise(std::function<void()> done) {
    inbox_.post([done = std::move(done)](World&) { done(); });
}

bool LocalSocial::isLoggedIn() const { return preferences_.getInt(kLoggedInKey) == 1; }

void LocalSocial::logIn(const std::vector<std::string>& /*readPermissions*/, Reply reply) {
    overlay_.toast(HostText::Greeting, accountFirstName());
    // The flag is set when the posted function runs, so isLoggedIn() does not change within this
    // call, and this object must still exist by then.
    inbox_.post([this, reply = std::move(reply)](World&) {
        preferences_.setInt(kLoggedInKey, 1);
        preferences_.save();
        reply({});
    });
}

void LocalSocial::logOut() {
    preferences_.remove(kLoggedInKey);
    preferences_.save();
}

void LocalSocial::graphRequest(const std::string& query, Reply reply) {
    SocialResult result;
    if (!isLoggedIn()) {
        result.error = "Nobody is logged in";
    } else if (query == "/me?fields=first_name") {
        result.fields["first_name"] = accountFirstName();
    } else {
        result.error = "The local profile knows only a first name";
    }
    answer(std::move(reply), std::move(result));
}

void LocalSocial::shareLink(const SharedLink& link, Reply reply) {
    std::string text = link.title + "\n" + link.description;
    if (!link.link.empty()) text += "\n" + link.link;
    // An empty error stands for success. The toast has been raised by share() already.
    answer(std::move(reply), {.error = share(text) ? "" : "The clipboard cannot be reached"});
}

bool LocalSocial::share(const std::string& text) {
    const bool copied = surroundings_.copyToClipboard(withPlainLetters(text));
    overlay_.toast(copied ? HostText::Copied : HostText::NotCopied);
    return copied;
}

void LocalSocial::answer(Reply reply, SocialResult result) {
    inbox_.post([reply = std::move(reply), result = std::move(result)](World&) { reply(result); });
}

}  // namespace pelvaro
