#pragma once

namespace pelvaro {

struct Match;

// The computer opponents, numbered 1 to 3, answer no questions. Each round they wait for the human's move,
// make their own, and then think about throwing a trap.
void startOpponentTurns(Match& match);

// Ends the opponent's turn, and plays the rest of its move along its track: onto a shortcut, or on from the
// track's place on the main route. It throws no trap in such a round.
void resumeOpponent(Match& match, int player);

}  // namespace pelvaro
