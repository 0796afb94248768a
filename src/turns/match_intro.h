#pragma once

namespace pelvaro {

struct Match;

// Introduces the players, counts down and asks the first question.
void startIntro(Match& match);

}  // namespace pelvaro
