#pragma once

#include "desktop/services/overlay.h"
#include "desktop/services/surroundings.h"

namespace pelvaro {

// The first word of the user's full name, or else the login name.
std::string accountFirstName();

// No network at all: logging in takes the name of the desktop account, and sharing fills the clipboard.
class LocalSocial : public SocialNetwork {
public:
    LocalSocial(Inbox& inbox, Preferences& preferences, Overlay& overlay, Surroundings& surroundings)
        : inbox_(inbox), preferences_(preferences), overlay_(overlay), surroundings_(surroundings) {}

    void initialise(std::function<void()> done) override;
    bool isLoggedIn() const override;
    void logIn(const std::vector<std::string>& readPermissions, Reply reply) override;
    void logOut() override;
    void graphRequest(const std::string& query, Reply reply) override;
    void shareLink(const SharedLink& link, Reply reply) override;

    // Tells the player how it went, and returns the same.
    bool share(const std::string& text);

private:
    void answer(Reply reply, SocialResult result);

    Inbox& inbox_;
    Preferences& preferences_;
    Overlay& overlay_;
    Surroundings& surroundings_;
};

}  // namespace pelvaro
