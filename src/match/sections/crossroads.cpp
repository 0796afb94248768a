/*
 * Turns a tap at the crossroads into a choice: Odbaci keeps to the main route, Prihvati pays for
 * the shortcut.
 */
#include "match/power_ups.h"
#include "match/sections/sections.h"
#include "match/taps.h"
#include "platform/runtime.h"
#include "turns/junctions.h"
#include "turns/match.h"

namespace pelvaro {

void handleCrossroads(Match& match, Taps& taps) {
    const ObjectRef hit = taps.tap(taps.clickedOn2, Taps::Rule::SameName);
    if (!hit) return;
    // Refusing is ignored while the tutorial wants a power clicked; useShortcut releases the
    // tutorial itself.
    if (hit->name() == "Odbaci" && !match.tutorial.clickOnPower) stayOnMainRoute(match);
    if (hit->name() == "Prihvati") useShortcut(match);
}

}  // namespace pelvaro
