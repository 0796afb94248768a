/*
 * Connects the menu scene to its sections. onCreate and onStart prepare the menu, onFrame gives
 * the frame to one section picked by the flags in MenuModes, and the exposed names let messages,
 * such as those of LoadMenu, set flags or call a section. The sections share the one Menu object
 * held here.
 */
#include "menu/menu_script.h"

#include "menu/dialogs.h"
#include "menu/menu_login.h"
#include "menu/menu_panels.h"
#include "menu/menu_setup.h"
#include "platform/runtime.h"
#include "progress/background.h"
#include "progress/goods.h"
#include "progress/rate_count.h"

namespace pelvaro {

// Members are built in the order of their declaration, so venue_ has to stay ahead of menu_, and
// menu_ ahead of the pointer, banner and screens that are made from it.
MenuScript::MenuScript(Object& object, const ScriptSettings& settings, Progress& progress, InputShim& input,
                       MenuHistory& history)
    : Script(object),
      venue_(*this, progress, Venue::Kind::Menu),
      menu_{venue_, input, history, MenuTexts(venue_, settings)} {
    exposeMethods();
}

void MenuScript::onCreate() { createMenu(menu_); }

void MenuScript::onStart() { startMenu(menu_); }

// The first section that applies has the frame.
void MenuScript::onFrame() {
    pointer_.beginFrame();
    // The order is the precedence: with both onlyRate and quitApp set, the rate prompt runs and
    // the quit dialog waits.
    if (modes().onlyRate) return runRatePrompt(menu_, pointer_);
    if (modes().playingAdds) return banner_.run(pointer_);
    if (modes().quitApp) return runQuitDialog(menu_, pointer_);
    if (modes().aprvoeNoNet) return runNoInternetPanel(menu_, pointer_);
    screens_.run(pointer_);
}

void MenuScript::onPauseChanged(bool pauseStatus) {
    if (pauseStatus) return goToBackground(venue_);
    // Reached only on the return from the background. The catching up below starts whether or not
    // the prompt opens.
    if (countAndAskForRating(world(), venue_.player)) {
        menu_.modes.onlyRate = true;
        showRatePrompt(world());
    }
    start("GetCurrentTime", catchUpAfterBackground(venue_));
}

void MenuScript::exposeMethods() {
    // Two handlers share one name and differ by argument: a number is an amount of coins, a string
    // the id of goods.
    expose("AnimInApp", [this](int kolko) { deliverCoins(venue_, kolko); });
    expose("AnimInApp", [this](const std::string& what) { AnimInApp(menu_, what); });
    expose("OnRate", [this] { menu_.modes.onlyRate = true; });
    expose("setMenuClickable", [this](int clickable) { menu_.modes.menuClickable = clickable != 0; });

    expose("ShowAd", [this](const std::string& descriptor) { banner_.ShowAd(descriptor); });
    expose("timeToPlayBanner", [this] { banner_.timeToPlayBanner(); });
    expose("BannerPlay", [this] { banner_.timeToPlayBanner(); });

    expose("LogedIn", [this] { LogedIn(menu_); });
    expose("ShowNoConnection", [this] { openNoInternetPanel(menu_); });
    expose("AutoLogIn", [this] { AutoLogIn(menu_); });
    expose("CancelLogin", [this] { CancelLogin(menu_); });
    expose("FacebookLoginFunk2", [this] { start("FacebookLoginFunk2", FacebookLoginFunk2(menu_)); });
}

}  // namespace pelvaro
