/*
 * Hands over what a purchase or a reward grants. A shop button is turned into an id by
 * packOfButton, and deliverGoods finds that id in the kGoods table and lets the kind choose a
 * helper. The helpers change the player and write the changed values to the preferences, and the
 * two public deliveries then save once. Coins from outside skip the table and go straight to
 * addCoins.
 */
#include "progress/goods.h"

#include <algorithm>

#include "content/player_info.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

using Kind = Goods::Kind;

// The table below refers to these arrays through spans, which own nothing, so the arrays must live
// as long as the table.
constexpr std::array kTraps{Item::Shortcut, Item::Slow, Item::Stop, Item::Token};
constexpr std::array kHelps{Item::Shortcut, Item::Remove, Item::Turbo, Item::Token};
constexpr std::array kEveryItem{Item::Shortcut, Item::Slow,  Item::Stop,
                                Item::Remove,   Item::Turbo, Item::Token};

// For packs of items the amount counts for each item: the traps give 5 of four kinds, 20 in all.
// Goods without a button leave that field empty, which packOfButton has to allow for.
constexpr std::array<Goods, 9> kGoods{{
    {"Removeads", Kind::NoAdverts},
    {"small", Kind::Coins, 50, 5},
    {"medium", Kind::Coins, 110, 10},
    {"large", Kind::Coins, 400, 15},
    {"mega", Kind::Coins, 1200, 200},
    {"Pelvaro3D-Traps", Kind::Items, 5, 0, kTraps, "Inapp paket manji2", "traps_"},
    {"Pelvaro3D-Helps", Kind::Items, 2, 0, kHelps, "Inapp paket manji", "help_"},
    {"Pelvaro3D-Big", Kind::Items, 10, 0, kEveryItem, "Inapp paket veci", "big_"},
    {"Pelvaro3D-Energy", Kind::UnlimitedEnergy, 0, 0, {}, "Inapp Energija2", "energy_"},
}};

void addCoins(const Venue& venue, int amount, int coinParticles) {
    venue.find("coins partikli")->particles().emit(coinParticles);
    venue.playSound("coinsZvuk");
    // An advert network's reward is whatever it says.
    venue.player.earnCoins(amount);
    venue.store({&PlayerInfo::coins});
    venue.showCoins();
}

// One card serves all packs, so each icon is switched on or off anew and none stays from the pack
// before. The helps show remove and speed, and hide slow and stop. Shortcuts and tokens need no
// switch here, since all three packs hold them.
void presentPack(const Venue& venue, const Goods& pack) {
    const ObjectRef card = venue.find("Kupljen paket 1");
    const auto showIfPacked = [&](std::string_view icon, Item item) {
        card->child(icon)->setActive(std::ranges::count(pack.items, item) > 0);
    };
    showIfPacked("Dugme remove", Item::Remove);
    showIfPacked("Dugme speed", Item::Turbo);
    showIfPacked("Dugme slow", Item::Slow);
    showIfPacked("Dugme stop", Item::Stop);
    card->child("Inapp paket veci kupljen")->renderer().mesh = venue.find(pack.button)->renderer().mesh;
    card->child("taken/amount")->text().text = "+" + std::to_string(pack.amount);
    card->animation().play();
}

void addItems(const Venue& venue, const Goods& pack) {
    for (const Item item : pack.items) {
        // The member pointer in kItemKinds picks the player's counter, so a new item needs a row
        // there and no code here.
        venue.player.*kindOf(item).count += pack.amount;
        venue.store({kindOf(item).count});
    }
    venue.playSound("slotsWin");
    presentPack(venue, pack);
}

void makeEnergyUnlimited(const Venue& venue) {
    // The gauge is filled as well as the flag set, and the two are stored separately: the energy
    // as a field of the player, the flag under its own key.
    venue.player.energy = kFullEnergy;
    venue.player.unlimitedEnergy = true;
    venue.store({&PlayerInfo::energy});
    venue.preferences.setInt("unlimitedEnergy", 1);
}

void removeAdverts(const Venue& venue) {
    venue.player.removeAdds = true;
    venue.preferences.setInt("removeAdds", 1);
}

}  // namespace

std::string_view packOfButton(std::string_view button) {
    // The energy pack has two buttons but only one row in the table, so the second is matched by
    // hand.
    if (button == "Inapp Energija") return "Pelvaro3D-Energy";
    const auto* found = std::ranges::find(kGoods, button, &Goods::button);
    // Without the test for an empty name, it would match the first row that has no button,
    // "Removeads".
    return button.empty() || found == kGoods.end() ? std::string_view() : found->id;
}

// Both deliveries save at once: the menu's energy timer, which would do it, stops when energy is full.
void deliverCoins(const Venue& venue, int amount) {
    addCoins(venue, amount, 5);
    venue.preferences.save();
}

const Goods* deliverGoods(const Venue& venue, std::string_view id) {
    const auto* goods = std::ranges::find(kGoods, id, &Goods::id);
    // An unknown id leaves before anything is changed or saved.
    if (goods == kGoods.end()) return nullptr;
    switch (goods->kind) {
        case Kind::NoAdverts: removeAdverts(venue); break;
        case Kind::Coins: addCoins(venue, goods->amount, goods->coinParticles); break;
        case Kind::Items: addItems(venue, *goods); break;
        case Kind::UnlimitedEnergy: makeEnergyUnlimited(venue); break;
    }
    venue.preferences.save();
    return goods;
}

}  // namespace pelvaro
