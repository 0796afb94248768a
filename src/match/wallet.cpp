/*
 * Moves coins in and out of the player's balance. Spending takes the whole price at once, while
 * won coins arrive one by one, each added when its particle has finished its flight.
 */
#include "match/wallet.h"

#include "platform/runtime.h"
#include "turns/match.h"

namespace pelvaro {
namespace {

constexpr double kFlightSeconds = 0.8;

void Dodaj1(Match& match) {
    match.animation("Dugme shop").play("Novcic se dodaje");
    match.player.earnCoins(1);
    match.store({&PlayerInfo::coins});
    // Each coin is saved as it lands, so those still in flight are not yet part of the balance.
    match.preferences.save();
    match.showCoins();
}

void shootCoin(Match& match) {
    match.find("Parice koje dobijas")->particles().emit(1);
    match.controller.callAfter(kFlightSeconds, "Dodaj1", [&match] { Dodaj1(match); });
}

}  // namespace

void payCoins(Match& match, int price) {
    match.find("coins partikli4")->particles().emit(7);
    // The balance isn't checked here, so the caller must first make sure that it covers the price.
    match.player.coins -= price;
    match.store({&PlayerInfo::coins});
    match.showCoins();
}

bool payForPowerUp(Match& match, Item item) {
    const ItemKind& kind = kindOf(item);
    // Stock goes before coins. With no item, 50 coins and a price of 50, the purchase succeeds and
    // leaves 0; with 49 it returns false and changes nothing.
    if (match.player.*kind.count >= 1) {
        match.addItem(item, -1);
    } else if (match.player.coins >= kind.price) {
        payCoins(match, kind.price);
        if (item != Item::Turbo) match.playSound("coinsZvuk");
    } else {
        return false;
    }
    match.tally.noHelp = false;
    return true;
}

void shootCoins(Match& match, int count, double first, double interval) {
    for (int coin = 1; coin <= count; ++coin) {
        // With first 1, interval 0.5 and count 3, the coins leave at 1.5, 2 and 2.5 seconds and
        // are added at 2.3, 2.8 and 3.3.
        match.controller.callAfter(first + interval * coin, "shootCoins", [&match] { shootCoin(match); });
    }
}

}  // namespace pelvaro
