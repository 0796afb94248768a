#pragma once

#include <string_view>

#include "progress/items.h"
#include "progress/venue.h"

namespace pelvaro {

// The panel "Inapp kolca": a page of items and a page of ways to more coins, behind a curtain. Whether it has
// the input, and what follows its closing, is the controller's matter.
class CoinShop {
public:
    // It pays through the content-management plugin, so the controller acts on it.
    static constexpr std::string_view kRewardButton = "buy coins3";

    explicit CoinShop(Venue venue) : venue_(venue) {}

    // On the page that it showed last, with the curtain held half-way.
    void bringIn() const;
    void sendOut() const;
    // At once, and without touching `coinsbuy`.
    void showCoinPage(bool shown) const;
    // Starts a page flip, unless one is running.
    void flip();

    // Acts on the item buttons, "buy coins dugme" and the offer wall's button. Returns whether it was one.
    bool tap(Object& button);
    // "Dugme back inapp": leads back to the item page, or returns true if the shop should now close.
    bool tapBack();

    // Whether the object is a button of either page, or one of the two that change the page.
    static bool ownsButton(std::string_view name);

    bool coinsbuy = false;  // the last flip showed the coin page
    bool noSaloni = false;  // the curtain is moving for a flip

private:
    Sequence saloniAnim();
    void showStock() const;
    void buyItem(const ItemKind& kind, Object& button);
    void buyEnergy();
    void charge(int price, int coinParticles, ProfileCount bought) const;

    Venue venue_;
};

}  // namespace pelvaro
