/*
 * Handles taps on the house advert unless it is hiding: the icon opens the advert's link and then
 * closes the advert, and the continue button only closes it.
 */
#include "match/house_advert.h"
#include "match/sections/sections.h"
#include "match/taps.h"
#include "platform/runtime.h"
#include "turns/match.h"

namespace pelvaro {

void handleHouseAdvert(Match& match, Taps& taps) {
    if (match.advert.hiding) return;
    if (taps.pressed()) taps.clickedOnAdds = taps.RaycastFunct();
    const ObjectRef hit = taps.hit(taps.clickedOnAdds, Taps::Rule::SameObject);
    if (!hit) return;
    if (hit->name() == "IKONA") match.world.host().browser.open(match.advert.iTunesLink);
    if (hit->name() == "IKONA" || hit->name() == ContinueButton::kName) stopZezancija(match);
}

}  // namespace pelvaro
