/*
 * Runs the social login as the menu sees it: hint, request, wait and result. FacebookLoginFunk2
 * sets modes.loading, which makes MenuScreens::run return early, and CancelLogin clears it again
 * after a fixed time, after a failed probe or on a message.
 */
#include "menu/menu_login.h"

#include "menu/dialogs.h"
#include "platform/runtime.h"
#include "progress/loading_indicator.h"
#include "progress/web_wait.h"

namespace pelvaro {

void showLoginHint(World& world, bool shown) { world.find("facenotif")->animator().setBool("IsOpen", shown); }

void requestLogin(const Menu& menu) {
    if (menu.venue.world.host().social.isLoggedIn()) return;
    menu.venue.find("FacebookManager")->sendMessage("UserLogin", {}, Receiver::Required);
}

void LogedIn(Menu& menu) {
    menu.venue.progress.achievments.complete(Achievement::SocialLogin, menu.venue.preferences);
    menu.texts.tiles.draw(static_cast<int>(Achievement::SocialLogin));
}

// The player waits one second, then for the probe, then at most kLoginSeconds more: if the page
// answers after 2 seconds, the menu is free again after about 10. A failed probe ends the wait at
// once.
Sequence FacebookLoginFunk2(Menu& menu) {
    constexpr double kLoginSeconds = 7;
    World& world = menu.venue.world;
    menu.modes.loading = true;
    co_await seconds(1);
    showLoading(world);
    const WebRequestPtr probe = world.host().http.get(world.host().settings.socialHomeLink);
    co_await untilDone(probe);

    if (probe->error.empty()) {
        menu.venue.progress.clock.cantFindConnection = false;
        menu.venue.controller.callAfter(kLoginSeconds, "CancelLogin", [&menu] { CancelLogin(menu); });
    } else {
        openNoInternetPanel(menu);
        CancelLogin(menu);
    }
}

void CancelLogin(Menu& menu) {
    menu.modes.loading = false;
    hideLoading(menu.venue.world);
}

void AutoLogIn(const Menu& menu) {
    if (menu.venue.world.host().social.isLoggedIn()) {
        menu.venue.find("login")->renderer().enabled = false;
    } else {
        showLoginHint(menu.venue.world, true);
    }
}

}  // namespace pelvaro
