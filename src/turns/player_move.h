#pragma once

namespace pelvaro {

struct Match;

// The question is settled: clears it away, moves the human and plays the rest of the round.
void startHumanMove(Match& match);

// Plays the rest of a halted move along the human's track, and then the rest of the round.
void resumeHumanMove(Match& match);

// Stops the sequences that lead the human through a round. A route stepper is not among them.
void stopHumanSequences(Match& match);

// Halts the human in mid-move, for a choice that ends in resumeHumanMove, and sends away the panels that
// the choice would stand over.
void haltHuman(Match& match);

}  // namespace pelvaro
