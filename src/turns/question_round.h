#pragma once

namespace pelvaro {

struct Match;

// Begins a round: spends energy, draws a question and opens the answers. Without energy it offers some.
void askQuestion(Match& match);

// Ends the open question as unanswered, and starts the move.
void timeOutQuestion(Match& match);

void stopCountdown(Match& match);

}  // namespace pelvaro
