#pragma once

namespace pelvaro {

struct Match;

// As the scene is created: makes the match's draws, and marks the very first match as the tutorial.
void prepareMatch(Match& match);

// Before the first frame: fills the screen from the profile, and puts the vehicles at the start.
void setUpMatch(Match& match);

// Has every carrier hold its pose on the main route.
void primeRoutes(Match& match);
void hideTokens(const Match& match);

}  // namespace pelvaro
