#pragma once

#include <span>
#include <string_view>

#include "progress/items.h"
#include "progress/venue.h"

// The half of "AnimInApp" that the menu and the match share.
namespace pelvaro {

struct Goods {
    enum class Kind { NoAdverts, Coins, Items, UnlimitedEnergy };

    std::string_view id;
    Kind kind;
    int amount = 0;  // of coins, or of each of the items
    int coinParticles = 0;
    std::span<const Item> items;
    std::string_view button;        // that gives a pack; the match's shop also has "Inapp Energija"
    std::string_view reportPrefix;  // of the match's "BoughtInApp" report
};

// The id of the pack that a button gives, or the empty text.
std::string_view packOfButton(std::string_view button);

// A reward from outside.
void deliverCoins(const Venue& venue, int amount);

// Grants and stores the goods, with their sound, their particles and the card that shows an item pack.
// Returns them, or null for an unknown id, so that the controller can close its shop and refresh what else it
// shows.
const Goods* deliverGoods(const Venue& venue, std::string_view id);

}  // namespace pelvaro
