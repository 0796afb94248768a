/*
 * Opens and closes the profile panel and the coin shop, and settles which taps get through
 * meanwhile. The flags profilAktivan, inAppAktivan and outLeaderboard in MenuModes carry the
 * state: the functions here set them along with the clips, and panelsAdmit judges a tap by the
 * first two. openShop closes an open profile before it brings the shop in.
 */
#include "menu/menu_panels.h"

#include "platform/runtime.h"
#include "progress/energy_clock.h"
#include "progress/goods.h"
#include "progress/profile_panel.h"
#include "services/android_extension.h"
#include "services/korvasin_cms.h"

namespace pelvaro {
namespace {

ParticleSystem& shopButtonSparkle(const Venue& venue) {
    return venue.find("Inapp dugme")->child(0)->particles();
}

// The sign of speed gives direction, starting point and flag: 1 plays from the start and marks the
// page as out, while -2 plays backwards from the end at double speed and marks it as in.
void turnRankingPage(Menu& menu, float speed) {
    Animation& animation = menu.venue.animation("Meni profil");
    animation.state("leaderBoard").layer = 64;
    animation.playFrom("leaderBoard", speed > 0 ? 0 : 1, speed);
    menu.modes.outLeaderboard = speed > 0;
}

}  // namespace

void openProfile(Menu& menu) {
    // exchange sets the flag and returns the old one, so a second call on an open panel leaves
    // before the sound and clips start again.
    if (std::exchange(menu.modes.profilAktivan, true)) return;
    menu.venue.playSound("openProfile");
    shopButtonSparkle(menu.venue).play();
    showEnergyOrMax(menu.venue);
    resetRankingPage(menu.venue);
    bringInProfilePanel(menu.venue);
}

void closeProfile(Menu& menu) {
    if (!std::exchange(menu.modes.profilAktivan, false)) return;
    sendOutProfilePanel(menu.venue);
    menu.venue.playSound("closeProfile");
    shopButtonSparkle(menu.venue).stop();
    if (menu.modes.outLeaderboard) turnRankingPage(menu, -2);
}

void showRankingPage(Menu& menu, bool shown) {
    turnRankingPage(menu, shown ? 1 : -1);
    menu.venue.playSound(shown ? "openBook" : "closeProfile");
}

void openShop(Menu& menu) {
    if (menu.modes.profilAktivan) {
        askIfPluginActionIsLoaded(menu.venue.world, "Reward");
        // Cleared first, or closeProfile would also turn the ranking page back. openProfile resets
        // that page the next time.
        menu.modes.outLeaderboard = false;
        closeProfile(menu);
    }
    menu.shop.bringIn();
    menu.modes.inAppAktivan = true;
    callActivity(menu.venue.world, "ClickedOnInApp");
}

void closeShop(Menu& menu) {
    if (std::exchange(menu.modes.inAppAktivan, false)) menu.shop.sendOut();
}

bool panelsAdmit(const MenuModes& modes, std::string_view button) {
    if (modes.inAppAktivan) return CoinShop::ownsButton(button);
    if (!modes.profilAktivan) return true;
    return button == "Dugme leaderboard" || button == "Leaderbord pozadina" ||
           button == "Dugme back profil" || button == "Inapp dugme" || button == "PlayerName";
}

void AnimInApp(Menu& menu, std::string_view what) {
    const Goods* goods = deliverGoods(menu.venue, what);
    if (goods == nullptr) return;
    if (goods->kind == Goods::Kind::UnlimitedEnergy) {
        if (const ObjectRef button = menu.venue.world.tryFind(goods->button)) button->setActive(false);
    }
    // Goods of other kinds leave the shop open. closeShop has no effect when the shop is not open.
    if (goods->kind == Goods::Kind::UnlimitedEnergy || goods->kind == Goods::Kind::Items) closeShop(menu);
}

}  // namespace pelvaro
