#pragma once

#include <string_view>

// The steps that the HUD, the pause menu, the shop and the quit dialog share.
namespace pelvaro {

struct Match;

// Fills the panel and brings it in.
void openProfilePanel(Match& match);
// The same, and the mascot and the two buttons make way.
void pauseMatch(Match& match);
// Gives the mascot and the pause button back.
void resumeMatch(Match& match);
// Closes the shop. One that the pause menu opened resumes the match, whichever way the player leaves it.
void leaveShop(Match& match);

// Acts on "Dugme muzika" and "Dugme sound", and on nothing else.
void tapSwitch(Match& match, std::string_view button);

// Saves the player's progress, and asks whether to leave the match.
void openQuitDialog(Match& match);
void sendQuitDialogAway(const Match& match);

}  // namespace pelvaro
