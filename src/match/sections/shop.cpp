/*
 * Handles taps in the shop. The shop object gets the first say on a hit; what it doesn't take is
 * the back button, the reward button or else a pack to buy.
 */
#include "match/goods_delivery.h"
#include "match/pausing.h"
#include "match/sections/sections.h"
#include "match/taps.h"
#include "platform/runtime.h"
#include "progress/goods.h"
#include "services/korvasin_cms.h"
#include "turns/match.h"

namespace pelvaro {
namespace {

void tapBackButton(Match& match) {
    // tapBack decides whether this press leaves the shop, whereas the back key leaves without
    // asking it.
    if (match.shop.tapBack()) leaveShop(match);
}

}  // namespace

void handleShop(Match& match, Taps& taps) {
    if (taps.back()) leaveShop(match);
    const ObjectRef hit = taps.tap(taps.clickedOn, Taps::Rule::Anything);
    if (!hit || match.shop.tap(*hit)) return;
    if (hit->name() == "Dugme back inapp") {
        tapBackButton(match);
    } else if (hit->name() == CoinShop::kRewardButton) {
        startPluginAction(match.world, "Reward");
    } else {
        AnimInApp(match, packOfButton(hit->name()));
    }
}

}  // namespace pelvaro
