#pragma once

#include "progress/items.h"

namespace pelvaro {

struct Match;

// Takes the coins, with their particles, and stores the balance without saving.
void payCoins(Match& match, int price);

// Takes one item from the stock or, with none, its price. Returns false if the player has neither.
bool payForPowerUp(Match& match, Item item);

// Coin number i leaves after `first + i * interval` seconds, counted from 1, and is added as it lands.
void shootCoins(Match& match, int count, double first, double interval);

}  // namespace pelvaro
