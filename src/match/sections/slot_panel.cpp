#include "match/sections/sections.h"
#include "match/taps.h"
#include "platform/runtime.h"
#include "turns/slot_machine.h"

namespace pelvaro {

void handleSlotMachine(Match& match, Taps& taps) {
    taps.press(taps.clickedOn3);
    // A frame has one press or release at most, so no release of the pointer is lost here.
    if (taps.back()) return leaveSlotMachine(match);
    const ObjectRef hit = taps.hit(taps.clickedOn3, Taps::Rule::Anything);
    if (!hit || !taps.clickedOn3) return;
    if (hit->name() == "Aparat back" && taps.clickedOn3->name() == hit->name()) leaveSlotMachine(match);
    if (hit->name() == "Wheel Centar") spinSlotMachine(match);
}

}  // namespace pelvaro
