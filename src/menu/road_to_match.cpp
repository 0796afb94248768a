/*
 * Takes the player from the menu towards a match, or to the no-internet panel if the network is
 * missing. One sequence sends a probe and waits frame by frame on stopYield_, which is cleared by
 * the answer or by the timeout, whichever comes first. The www2_ request and both flags are shared
 * between these routines, so they are set before the helpers start.
 */
#include "menu/road_to_match.h"

#include "menu/dialogs.h"
#include "menu/planet.h"
#include "platform/runtime.h"
#include "progress/web_wait.h"

namespace pelvaro {
namespace {

constexpr double kProbeSeconds = 1.2;
constexpr std::string_view kPlayButton = "Dugme veliko play";
constexpr std::string_view kPlayButtonArrival = "VelikoPlayDugme";

}  // namespace

void RoadToMatch::begin() {
    menu_.modes.waitForCheck = true;
    ensureEnergy();
    venue_.controller.start("ReversePlanetAndPlay", ReversePlanetAndPlay());
}

Sequence RoadToMatch::ReversePlanetAndPlay() {
    venue_.animation(kPlayButton).playBackwards(kPlayButtonArrival);
    slowConnection_ = false;
    // Set afterwards, this could undo an answer that had already come and leave the wait to the
    // timeout.
    stopYield_ = true;
    www2_ = venue_.world.host().http.get(venue_.world.host().settings.probeLink);
    venue_.controller.start("yieldWWW", yieldWWW());
    venue_.controller.callAfter(kProbeSeconds, "StopYield", [this] { StopYield(); });
    while (stopYield_) co_await nextFrame();

    // Only a probe that failed within the 1.2 seconds holds the player back, and not one with
    // unlimited energy. The button, sent off at the start, is then brought in again.
    if (!www2_->error.empty() && !venue_.player.unlimitedEnergy && !slowConnection_) {
        menu_.modes.waitForCheck = false;
        venue_.animation(kPlayButton).playForwards(kPlayButtonArrival);
        openNoInternetPanel(menu_);
        co_return;
    }
    venue_.find("loadingPicture")->renderer().enabled = true;
    menu_.modes.loadingDontMove = true;
    co_await turnPlanetBack(venue_.find("Intro"));
    zoomIn();
}

Sequence RoadToMatch::yieldWWW() {
    co_await untilDone(www2_);
    stopYield_ = false;
}

void RoadToMatch::StopYield() {
    // The wait for the answer ends here, so one that comes later no longer touches the flags.
    venue_.controller.stop("yieldWWW");
    stopYield_ = false;
    slowConnection_ = true;
}

// Nobody is kept from starting a match.
void RoadToMatch::ensureEnergy() const {
    if (venue_.player.energy > 0) return;
    // Zero or less becomes exactly 1, and only this field is handed to the store.
    venue_.player.energy = 1;
    venue_.store({&PlayerInfo::energy});
}

void RoadToMatch::zoomIn() const {
    venue_.animation("Intro").play("ZoomPlanet");
    venue_.animation("Meni logo").play("Logo nestaje");
    venue_.animation("menu interface").play("leave");
    venue_.find("Notice")->particles().stop();
    // The record player's notes, and the toy vehicles on the planet with their shadows.
    for (const char* prop : {"Notice", "Intro/Avionce", "Brodic", "Kolca", "Kolca2", "Intro/Kolca/Senka kola",
                             "Kolca2/Senka kola", "Senka avion"}) {
        venue_.find(prop)->renderer().enabled = false;
    }
}

}  // namespace pelvaro
