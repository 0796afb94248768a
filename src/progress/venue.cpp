/*
 * Gives the rules shared by menu and match short ways to reach scene objects, sounds, labels and
 * stored values, all through references to the controller's world and the progress.
 */
#include "progress/venue.h"

#include "content/arabian_script.h"
#include "platform/runtime.h"

namespace pelvaro {

// preferences is taken from the world member, so world has to stay declared before it.
Venue::Venue(Script& controller, Progress& progress, Kind kind)
    : controller(controller),
      world(controller.world()),
      preferences(world.preferences()),
      progress(progress),
      player(progress.player),
      kind(kind) {}

ObjectRef Venue::find(std::string_view path) const { return world.find(path); }

Animation& Venue::animation(std::string_view path) const { return find(path)->animation(); }

void Venue::playSound(std::string_view name) const { progress.switches.playSound(world, name); }

void Venue::showText(std::string_view path, std::string text) const {
    setText(find(path)->text(), std::move(text));
}

void Venue::showCoins() const {
    showNumber("coinsText", player.coins);
    // The match has two further coin labels and the menu has one, under different names, so the
    // kind decides which are looked up.
    if (isMatch()) {
        showNumber("coinsText3", player.coins);
        showNumber("coinsText4", player.coins);
    } else {
        showNumber("coinsText2", player.coins);
    }
}

void Venue::storeEnergyAndClock() const {
    store({&PlayerInfo::energy});
    progress.clock.store(preferences);
}

}  // namespace pelvaro
