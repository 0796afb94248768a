#include "match/goods_delivery.h"
#include "match/sections/sections.h"
#include "match/taps.h"
#include "platform/runtime.h"
#include "progress/goods.h"
#include "services/korvasin_cms.h"
#include "turns/match.h"
#include "turns/panels.h"
#include "turns/round_end.h"

namespace pelvaro {
namespace {

void leaveShop(Match& match) {
    closeShop(match);
    if (match.round.waitForContinue) returnToContinue(match);
}

void tapBackButton(Match& match) {
    if (!match.shop.tapBack()) return;
    if (std::exchange(match.modes.reverseProfilStuff, false)) {
        match.mascot.wake();
        match.pauseButton.comeIn();
    }
    leaveShop(match);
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
