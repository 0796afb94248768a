/*
 * Decides frame by frame what the menu does with the input. run leaves early during a login, a
 * flight of the planet, a tooltip, the privacy panel or the road to the match; otherwise it
 * handles dragging, a press, the back key and a tap, in that order. A press opens a tooltip or
 * animates a button, and the button acts on the tap, if panelsAdmit lets its name through.
 */
#include "menu/menu_screens.h"

#include "content/text_widths.h"
#include "content/word_wrap.h"
#include "menu/dialogs.h"
#include "menu/menu_panels.h"
#include "menu/menu_pointer.h"
#include "menu/planet.h"
#include "platform/runtime.h"

namespace pelvaro {

void MenuScreens::run(MenuPointer& pointer) {
    const MenuModes& modes = menu_.modes;
    Object& planet = *menu_.venue.find("Intro");
    // Another screen's clip would break off the flight that brings the planet here.
    const Animation& flights = planet.animation();
    if (modes.loading || flights.isPlaying("Intro") || flights.isPlaying("Vraca se u meni")) return;
    if (!modes.loadingDontMove) spinPlanet(planet);
    nameEntry_.follow();

    // A press opens the tooltip and the next release closes it, so it shows for as long as the
    // button is held. Returning here also keeps that release from being taken as a tap.
    if (modes.stopEverything && menu_.input.GetMouseButtonUp(0)) return closeTooltip();
    // On the road to the match, another screen's clip would take the planet's zoom away.
    if (modes.stopEverything || !modes.menuClickable || modes.waitForCheck) return;

    Object& camera = menu_.venue.controller.object();
    if (modes.NotClickable && !camera.animation().isPlaying("Meni kamera achievements ka")) {
        drag_.run(camera, menu_.input);
    }
    if (const ObjectRef pressed = pointer.takePress()) press(*pressed, pointer);
    if (pointer.isBackKeyReleased()) goBack();

    const std::string tapped = pointer.takeTap().value_or("");
    if (!tapped.empty() && panelsAdmit(modes, tapped)) buttons_.tap(*menu_.input.pick(menu_.venue.world));
}

void MenuScreens::press(Object& pressed, MenuPointer& pointer) {
    // The optional is tested for presence, so topic 0 and tile 0 count like the others.
    if (const std::optional<int> topic = helpTopicOfButton(pressed.name())) {
        openTooltip(false, menu_.texts.pomocText.at(*topic), pressed.position());
    } else if (const std::optional<int> tile = tileOfName(pressed.name())) {
        openTooltip(
            true,
            rewrap(menu_.texts.tiles.descriptions.at(*tile), kShortWidth, menu_.venue.progress.language),
            pressed.position() - Vec3(0, 0, 3));
    } else {
        pointer.AnimateButton(pressed);
    }
}

void MenuScreens::openTooltip(bool isAchievement, std::string text, Vec3 position) {
    menu_.venue.playSound("clickSound");
    menu_.modes.stopEverything = true;
    menu_.modes.stopAch = isAchievement;
    showTooltip(*tooltipHolder(), std::move(text), position);
}

void MenuScreens::closeTooltip() {
    // Has to come before the flags are cleared: tooltipHolder reads stopAch, and with it already
    // false an achievement's tooltip would stay up while the help one is hidden.
    hideTooltip(*tooltipHolder());
    menu_.modes.stopEverything = menu_.modes.stopAch = false;
}

ObjectRef MenuScreens::tooltipHolder() const {
    return menu_.venue.find(menu_.modes.stopAch ? "achTextHolder" : "HelpTextHolder");
}

void MenuScreens::goBack() {
    if (menu_.modes.inAppAktivan) {
        closeShop(menu_);
    } else if (menu_.modes.profilAktivan) {
        closeProfile(menu_);
    } else {
        openQuitDialog(menu_);
    }
}

}  // namespace pelvaro
