#pragma once

namespace pelvaro {

struct Match;

// Each shows the gain, takes at most one level-up step, and saves.

// The new level follows a moment later, with its popup.
void earnAnswerExperience(Match& match, int amount);
// The new level comes at once. Returns whether there was one.
bool earnFinishExperience(Match& match, int amount);

void reportLevelUp(const Match& match);

// The name, the level and the totals in the pause menu.
void showPlayerProfile(const Match& match);

}  // namespace pelvaro
