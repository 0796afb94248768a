#pragma once

#include "progress/venue.h"

// Coins for a player who comes back three hours after leaving, at most once a day.
namespace pelvaro {

inline constexpr int kGiftCoins = 50;

// At launch: writes the gift's preferences where they are missing.
void prepareGift(Preferences& preferences);

// On going to the background. The match also announces it by notifications, and saves the question bags.
void armGift(const Venue& venue);

// If the gift is due, books it as collected today and returns true. The caller hands it over, and saves.
bool collectDueGift(const Venue& venue);

// Adds the gift's coins, shows the balance and saves.
void payGift(const Venue& venue);

}  // namespace pelvaro
