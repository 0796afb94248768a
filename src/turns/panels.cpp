/*
 * Opens and closes the shop, the share prompt and the energy offer, and notes each in a flag of
 * match.modes. The closers clear their flag with std::exchange and go on only if it was set, so a
 * repeated call does nothing. The shop and the energy offer dismiss the pause menu before they
 * appear.
 */
#include "turns/panels.h"

#include "platform/runtime.h"
#include "progress/items.h"
#include "progress/profile_panel.h"
#include "turns/match.h"

namespace pelvaro {

void openShop(Match& match) {
    dismissPauseMenu(match);
    match.animation("Prodavac telo").play("Prodavac idle");
    match.shop.bringIn();
    match.showCoins();
    match.modes.InAppOut = true;
}

void openShopOnCoinPage(Match& match) {
    match.rankingColumn.comeIn();
    openShop(match);
    match.shop.showCoinPage(true);
}

void closeShop(Match& match) {
    if (!std::exchange(match.modes.InAppOut, false)) return;
    match.world.releaseUnusedAssets();
    match.shop.sendOut();
}

void openSharePrompt(Match& match) {
    match.modes.shareQuestion = true;
    match.animation("shareQuestion").playForwards("rateApp");
}

void closeSharePrompt(Match& match) {
    if (std::exchange(match.modes.shareQuestion, false))
        match.animation("shareQuestion").playBackwards("rateApp");
}

void openEnergyOffer(Match& match) {
    dismissPauseMenu(match);
    match.continueButton.leave();
    match.modes.buyEnergy = true;
    match.modes.buySmall = true;
    setPresent(*match.find("buy energy2"), true);
    // The panel also has entries for other items, so those are switched off and energy alone is
    // offered.
    for (const char* other : {"buy stop2", "buy shortcut2", "buy slow2"})
        setPresent(*match.find(other), false);
    match.animation("Plane 1").playForwards("SmallBuy 1");
    match.showNumber("coinsText2", energyTheCoinsBuy(match.player) * kCoinsPerEnergy);
}

void dismissPauseMenu(Match& match) {
    Modes& modes = match.modes;
    if (!std::exchange(modes.profilOut, false)) return;
    modes.outLeaderboard = false;
    sendOutProfilePanel(match);
    // The mascot is woken only if the pause flag was set, since profilOut can be set without it.
    if (std::exchange(modes.pauzirano, false)) match.mascot.wake();
}

}  // namespace pelvaro
