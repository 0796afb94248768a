/*
 * Updates the match after goods have been granted. AnimInApp leaves the granting to deliverGoods,
 * then refreshes the item counts and leaves the shop, or shows the new energy and closes its
 * panel, and at last reports the purchase.
 */
#include "match/goods_delivery.h"

#include "match/pausing.h"
#include "platform/runtime.h"
#include "progress/energy_clock.h"
#include "progress/goods.h"
#include "services/android_extension.h"
#include "turns/match.h"
#include "turns/round_end.h"

namespace pelvaro {
namespace {

void receiveItems(Match& match) {
    match.bag.showCounts();
    leaveShop(match);
}

void receiveUnlimitedEnergy(Match& match) {
    showEnergyOrMax(match);
    closeEnergyPack(match);
    if (const ObjectRef gauge = match.world.tryFind("Nova Energija")) gauge->animation().play();
    withdrawEnergyPacks(match);
}

}  // namespace

void AnimInApp(Match& match, std::string_view what) {
    const Goods* goods = deliverGoods(match, what);
    // Goods with an empty report prefix have been granted by now, but bring neither a change on
    // screen nor a report.
    if (goods == nullptr || goods->reportPrefix.empty()) return;
    if (goods->kind == Goods::Kind::Items) {
        receiveItems(match);
    } else {
        receiveUnlimitedEnergy(match);
    }
    callActivity(match.world, "BoughtInApp",
                 {std::string(goods->reportPrefix) + std::to_string(match.player.level)});
}

void closeEnergyPack(Match& match) {
    match.modes.buyEnergy = false;
    // A panel that never came in would flash up on its way out.
    const ObjectRef panel = match.world.tryFind("Inapp Energija2");
    if (panel && panel->effectiveOpacity() > 0) panel->animation().playBackwards("Inapp Dolazi", 2);
    // During a round only the panel goes; between rounds the way to continue, the beacons and the
    // pause button come back too.
    if (match.round.underWay) return;
    returnToContinue(match);
    match.setBeacons(true);
    match.pauseButton.comeIn();
}

void withdrawEnergyPacks(const Match& match) {
    for (const char* name : {"Inapp Energija", "Inapp Energija2"}) {
        if (const ObjectRef pack = match.world.tryFind(name)) pack->setActive(false);
    }
}

}  // namespace pelvaro
