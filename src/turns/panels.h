#pragma once

// The panels that the race itself opens and closes. Their buttons are the controller's matter.
namespace pelvaro {

struct Match;

void openShop(Match& match);
// For a player who cannot afford something.
void openShopOnCoinPage(Match& match);
// Each close does nothing unless its panel is open.
void closeShop(Match& match);

void openSharePrompt(Match& match);
void closeSharePrompt(Match& match);

// Offers energy for coins, in place of a question.
void openEnergyOffer(Match& match);

// Closes the pause menu because something else needs the input: while it is open, no other button is picked.
void dismissPauseMenu(Match& match);

}  // namespace pelvaro
