#pragma once

#include "platform/scene/sequence.h"

// What follows the human's move, whether it ran through or was halted and resumed.
namespace pelvaro {

struct Match;

// The vehicle has come to rest: the shop may open by itself, and now and then unused assets are released.
void afterHumanMove(Match& match);

// The round is over: waits at the Continue button, unless an opponent stops the human, which starts the next
// round without a tap. Then clears away the icons of the round. `withTraps` lights the slow and stop
// buttons meanwhile.
Sequence awaitNextRound(Match& match, bool withTraps);

// Brings the Continue button back after a panel, and has the game wait for it. Does nothing in mid-round.
void returnToContinue(Match& match);

// Clears away what belongs between two rounds, and asks the next question.
void beginNextRound(Match& match);

}  // namespace pelvaro
