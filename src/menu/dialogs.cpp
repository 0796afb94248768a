/*
 * Shows and hides three panels, playing a clip forwards to bring one in and backwards to send it
 * away. The quit and no-internet dialogs raise a flag in the menu's modes as they open, and their
 * run functions lower it when the player closes them. showRatePrompt raises no flag itself,
 * although runRatePrompt lowers onlyRate.
 */
#include "menu/dialogs.h"

#include "menu/menu_pointer.h"
#include "platform/runtime.h"
#include "progress/rate_count.h"
#include "services/korvasin_cms.h"

namespace pelvaro {

void showRatePrompt(World& world) { world.find("RateApp")->animation().playForwards("LogOff"); }

// Its presses and releases are logged.
void runRatePrompt(Menu& menu, MenuPointer& pointer) {
    World& world = menu.venue.world;
    if (const ObjectRef pressed = pointer.takePress()) world.log().info(pressed->name());
    const ObjectRef released = menu.input.GetMouseButtonUp(0) ? menu.input.pick(world) : ObjectRef();
    if (released) world.log().info(released->name());
    const std::optional<std::string> tapped = pointer.takeTap();
    // Without a tap the optional is empty and equals neither name, so the panel stays until one of
    // its two buttons is tapped.
    if (tapped != "Rate dugme" && tapped != "No2") return;
    menu.modes.onlyRate = false;
    menu.venue.animation("RateApp").playBackwards("LogOff");
    if (tapped == "Rate dugme") rateTheGame(menu.venue.world);
}

void openQuitDialog(Menu& menu) {
    menu.modes.quitApp = true;
    menu.venue.animation("Disconect ikone").playForwards("LogOff");
}

void runQuitDialog(Menu& menu, MenuPointer& pointer) {
    const ObjectRef pressed = pointer.takePress();
    if (pressed && (pressed->name() == "Yes" || pressed->name() == "No")) pointer.AnimateButton(*pressed);

    const std::optional<std::string> tapped = pointer.takeTap();
    // The back key answers Yes here, and quitApp stays set while the exit is pending.
    if (pointer.isBackKeyReleased() || tapped == "Yes") {
        quit(menu.venue);
    } else if (tapped == "No") {
        menu.modes.quitApp = false;
        menu.venue.animation("Disconect ikone").playBackwards("LogOff");
    }
}

void quit(const Venue& venue) {
    venue.storeEnergyAndClock();
    venue.preferences.save();
    // The call runs after quit has returned, so it captures the world by reference and not the
    // venue parameter, which may be gone by then.
    venue.controller.callAfter(0.3, "quitt", [&world = venue.world] { startPluginAction(world, "Exit"); });
}

void openNoInternetPanel(Menu& menu) {
    menu.modes.aprvoeNoNet = true;
    menu.venue.animation("nointernet").playForwards("NoConnection");
}

// A tap anywhere closes it.
void runNoInternetPanel(Menu& menu, MenuPointer& pointer) {
    const ObjectRef pressed = pointer.takePress();
    if (pressed && pressed->name() == "OK") pointer.AnimateButton(*pressed);
    if (!pointer.takeTap() && !pointer.isBackKeyReleased()) return;
    menu.modes.aprvoeNoNet = false;
    menu.venue.animation("nointernet").playBackwards("NoConnection");
}

}  // namespace pelvaro
