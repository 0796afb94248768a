/*
 * Sells items and energy for coins and turns the shop's panel between its two pages. The
 * controller passes taps to tap() and tapBack(); a purchase raises the player's count and then
 * goes through charge(), which takes the coins and saves both. When the coins do not suffice, the
 * page is flipped to the ways of getting more. The flips run as a sequence on the controller, with
 * noSaloni keeping a second one from starting.
 */
#include "progress/coin_shop.h"

#include <algorithm>

#include "platform/runtime.h"
#include "progress/energy_clock.h"

namespace pelvaro {
namespace {

constexpr std::string_view kPanel = "Inapp kolca";
constexpr std::string_view kArrival = "Inapp Dolazi";
constexpr std::string_view kCurtain = "saloni kolica3";
constexpr std::string_view kCurtainFall = "zavesa spusta";
constexpr std::string_view kEnergyButton = "buy energy";
constexpr std::string_view kOfferWallButton = "buy coins2";
constexpr std::string_view kFlipButton = "buy coins dugme";

const ItemKind* itemOfButton(std::string_view name) {
    const auto* found = std::ranges::find(kItemKinds, name, &ItemKind::shopButton);
    return found == kItemKinds.end() ? nullptr : found;
}

void showButton(const Venue& venue, std::string_view name, bool shown) {
    const ObjectRef button = venue.find(name);
    // Both are switched, since a button that is only invisible could still be picked by its
    // collider.
    button->renderer().enabled = shown;
    button->collider().enabled = shown;
}

}  // namespace

void CoinShop::bringIn() const {
    showStock();
    venue_.animation(kCurtain).hold(kCurtainFall, 0.5F);
    venue_.animation(kPanel).playForwards(kArrival);
}

void CoinShop::sendOut() const {
    Animation& animation = venue_.animation(kPanel);
    animation.stop();
    animation.playBackwards(kArrival);
}

void CoinShop::showCoinPage(bool shown) const {
    for (const ItemKind& kind : kItemKinds) showButton(venue_, kind.shopButton, !shown);
    showButton(venue_, kEnergyButton, !shown);
    showButton(venue_, kOfferWallButton, shown);
    showButton(venue_, kRewardButton, shown);
}

void CoinShop::flip() {
    if (!noSaloni) venue_.controller.start(saloniAnim());
}

bool CoinShop::tap(Object& button) {
    if (const ItemKind* kind = itemOfButton(button.name())) {
        buyItem(*kind, button);
    } else if (button.name() == kEnergyButton) {
        buyEnergy();
    } else if (button.name() == kFlipButton) {
        flip();
    } else if (button.name() == kOfferWallButton) {
        venue_.world.host().offerWall.showOffers();
    } else {
        // The reward button ends up here although ownsButton() knows it, as does "Dugme back
        // inapp"; the caller has to handle both.
        return false;
    }
    return true;
}

bool CoinShop::tapBack() {
    // During a flip the tap is ignored. Otherwise the coin page leads back to the items, and only
    // the item page lets the shop close.
    if (noSaloni) return false;
    if (!coinsbuy) return true;
    flip();
    return false;
}

bool CoinShop::ownsButton(std::string_view name) {
    return itemOfButton(name) != nullptr || name == kEnergyButton || name == kOfferWallButton ||
           name == kRewardButton || name == kFlipButton || name == "Dugme back inapp";
}

void CoinShop::showStock() const {
    for (const ItemKind& kind : kItemKinds) {
        venue_.find(kind.shopButton)->textInChildren().text = std::to_string(venue_.player.*kind.count);
    }
    showEnergyOrMax(venue_);
}

// The pages change places while the curtain is down.
Sequence CoinShop::saloniAnim() {
    // The pages change 0.45 seconds after the start, and the next flip is possible after 0.85. The
    // sequence uses this object throughout, so the shop must neither go away nor move meanwhile.
    noSaloni = true;
    co_await seconds(0.1);
    venue_.animation(kCurtain).playForwards(kCurtainFall);
    co_await seconds(0.35);
    coinsbuy = !coinsbuy;
    showCoinPage(coinsbuy);
    co_await seconds(0.4);
    noSaloni = false;
}

void CoinShop::buyItem(const ItemKind& kind, Object& button) {
    // Having exactly the price is enough. The item buttons are shown on the item page, so this
    // flip leads to the coin page.
    if (venue_.player.coins < kind.price) return flip();
    // Raised before charge(), which stores the count along with the coins.
    const int count = ++(venue_.player.*kind.count);
    charge(kind.price, kind.coinParticles, kind.count);

    if (venue_.isMatch()) {
        venue_.showNumber(kind.profileLabel, count);
        // Some kinds have no label of their own in the match.
        if (!kind.matchLabel.empty())
            venue_.showText(kind.matchLabel, countOrPrice(venue_.player, kind.item));
    }
    button.textInChildren().text = std::to_string(count);
    button.child(0)->animation().play();
}

void CoinShop::buyEnergy() {
    PlayerInfo& player = venue_.player;
    if (player.energy >= kFullEnergy) return;
    if (player.coins < kCoinsPerEnergy) return flip();
    const int units = energyTheCoinsBuy(player);
    player.energy += units;
    // The price follows the units bought: three units cost 3 * kCoinsPerEnergy. The energy is
    // already raised, so the new value is what gets stored.
    charge(units * kCoinsPerEnergy, 7, &PlayerInfo::energy);
    venue_.animation("fillEnergyHolder").play();
    showEnergy(venue_);
}

// Expects the field `bought` to hold its new value, because coins and goods are stored and saved
// together. It does not check the price; the callers do that first.
void CoinShop::charge(int price, int coinParticles, ProfileCount bought) const {
    venue_.player.coins -= price;
    venue_.find("coins partikli")->particles().emit(coinParticles);
    venue_.playSound("coinsZvuk");
    venue_.showCoins();
    venue_.store({&PlayerInfo::coins, bought});
    venue_.preferences.save();
}

}  // namespace pelvaro
