#pragma once

#include "platform/scene/script.h"

namespace pelvaro {

struct Match;
struct RaceState;

// The human passes the casino. With a token in hand, the move halts and the machine comes in.
void CasinoTriggered(Match& match);

// Both do nothing during a spin. A spin needs a token; the machine must have arrived before it can leave.
void spinSlotMachine(Match& match);
void leaveSlotMachine(Match& match);

// Sends the machine away, if it is in, without resuming the move.
void sendSlotMachineAway(Match& match);

// On the wheel: as the spin begins, turns the rotor so that it will stop on the prize that was drawn.
class WheelScript : public Script {
public:
    WheelScript(Object& object, const RaceState& race);
};

}  // namespace pelvaro
