/*
 * Handles taps on two energy offers: a small one that trades coins for energy, and a popup that
 * gives energy for a rating or leads to an in-app pack. Each handler takes the frame's tap from
 * Taps and chooses the action by the name of the object hit. Energy gained here is stored and
 * saved in the same call, so the profile and the display stay in step.
 */
#include "match/goods_delivery.h"
#include "match/sections/sections.h"
#include "match/taps.h"
#include "match/wallet.h"
#include "platform/runtime.h"
#include "progress/energy_clock.h"
#include "progress/goods.h"
#include "progress/items.h"
#include "progress/rate_count.h"
#include "services/korvasin_cms.h"
#include "turns/match.h"
#include "turns/panels.h"
#include "turns/round_end.h"

namespace pelvaro {
namespace {

// Every way out of the offers leads to the Continue button, which asks for the question again.
void leaveOffers(Match& match) {
    // Both flags are cleared whichever offer was open, so one exit serves the small buy and the
    // rating prompt alike.
    match.modes.buySmall = false;
    match.modes.buyEnergy = false;
    returnToContinue(match);
    match.rankingColumn.comeIn();
}

void closeSmallBuy(const Match& match) { match.animation("Plane 1").playBackwards("SmallBuy 1"); }

// Never less than the player has: buying must not trade energy back for coins.
void buyEnergy(Match& match) {
    // The animation and the delayed close come before the coin check, so the panel also closes
    // when the player can't pay.
    match.animation("fillEnergyHolder2").play();
    match.controller.callAfter(0.5, "antT", [&match] { closeSmallBuy(match); });
    PlayerInfo& player = match.player;
    if (player.coins < kCoinsPerEnergy) {
        if (!match.shop.noSaloni) openShopOnCoinPage(match);
        return;
    }
    // Only whole units are charged: if 3 come back, energy rises by 3, three times kCoinsPerEnergy
    // is taken, and the remaining coins stay.
    const int units = energyTheCoinsBuy(player);
    player.energy += units;
    payCoins(match, units * kCoinsPerEnergy);
    match.playSound("coinsZvuk");
    // payCoins has stored the new balance without saving it, so the one save below writes coins
    // and energy together.
    match.store({&PlayerInfo::energy});
    match.preferences.save();
    showEnergy(match);
}

void declineEnergyPack(Match& match) {
    closeEnergyPack(match);
    match.rankingColumn.comeIn();
    if (!match.player.unlimitedEnergy) startPluginAction(match.world, "Level");
}

void closeRatePrompt(Match& match) {
    match.animation("rateApp").playBackwards("rateApp");
    leaveOffers(match);
}

void rateForEnergy(Match& match) {
    rateTheGame(match.world);
    closeRatePrompt(match);
    match.player.energy = kFullEnergy;
    showEnergy(match);
    match.store({&PlayerInfo::energy});
    match.preferences.save();
}

}  // namespace

// Rule::Anything looks only at the release, so a press that began elsewhere still counts.
void handleSmallBuy(Match& match, Taps& taps) {
    const ObjectRef hit = taps.tap(taps.clickedOn, Taps::Rule::Anything);
    if (!hit) return;
    if (hit->name() == "Plane75") {
        closeSmallBuy(match);
        leaveOffers(match);
    } else if (hit->name() == "buy energy2") {
        buyEnergy(match);
        leaveOffers(match);
    }
}

void handleEnergyPopup(Match& match, Taps& taps) {
    if (taps.back()) declineEnergyPack(match);
    const ObjectRef hit = taps.tap(taps.clickedOn, Taps::Rule::Anything);
    if (!hit) return;
    const std::string& name = hit->name();
    if (name == "Yes") rateForEnergy(match);
    if (name == "Dugme back rate") closeRatePrompt(match);
    if (name == "Dugme back inapp2") declineEnergyPack(match);
    if (name == "Inapp Energija2") AnimInApp(match, packOfButton(name));
}

}  // namespace pelvaro
