/*
 * Turns the name of a tapped object into what the menu does about it. The constructor fills a map
 * from names to closures; tap looks there first, then offers the object to the shop, and at last
 * treats the name as that of a pack of goods. The closures read the modes when they run, not when
 * they are made, so the map is filled only once.
 */
#include "menu/menu_buttons.h"

#include "menu/dialogs.h"
#include "menu/gift_box.h"
#include "menu/language_arrows.h"
#include "menu/menu_login.h"
#include "menu/menu_panels.h"
#include "platform/runtime.h"
#include "progress/goods.h"
#include "progress/record_player.h"
#include "progress/web_wait.h"
#include "services/korvasin_cms.h"

namespace pelvaro {
namespace {

// The clips that take the view from one screen to another.
struct ScreenChange {
    std::string_view camera;
    std::string_view logo;
    std::string_view planet;
    std::string_view mascot;
    std::string_view sound;
};

constexpr ScreenChange kToOptions{"Meni kamera options ide", "Logo nestaje", "Options ide",
                                  "Karakter options ka", "KarakterOptionsKa"};
constexpr ScreenChange kFromOptions{"Meni kamera options odlazi", "Logo pojavljivanje", "Options odlazi",
                                    "Karakter options od", "KarakterOptionsOd"};
// MenuScreens::run asks for this camera clip by name to hold back dragging while it plays, so a
// new name has to go into both places.
constexpr ScreenChange kToAchievements{"Meni kamera achievements ka", "Logo nestaje", "Achievements ide",
                                       "Karakter achievements ide", "KarakterAchievemntsKa"};
constexpr ScreenChange kFromAchievements{"Meni kamera achievemnts od", "Logo pojavljivanje",
                                         "Achivments odlazi", "Karakter achievemnts od",
                                         "KarakterAchievemntsOd"};

void changeScreen(const Venue& venue, const ScreenChange& change) {
    venue.animation("Main Camera").play(change.camera);
    venue.animation("Meni logo").play(change.logo);
    venue.animation("Intro").play(change.planet);
    venue.animation("Karakter telo").play(change.mascot);
    venue.playSound(change.sound);
}

void showAchievements(Menu& menu, bool shown) {
    const Venue& venue = menu.venue;
    Object& camera = venue.controller.object();
    // Read before the new clip is sampled, since sampling puts the camera into that clip's pose.
    const float draggedTo = camera.position().x;
    menu.modes.NotClickable = shown;
    changeScreen(venue, shown ? kToAchievements : kFromAchievements);

    // The way back begins where the way there ended. The gallery goes along, so that nothing is seen to jump.
    camera.animation().sample();
    // Example for the way back: the camera was dragged to x 12 and the clip begins at x 2, so the
    // gallery is set 10 below its rest x and keeps its distance to the camera. Counting from the
    // rest position keeps the shifts of several visits from adding up.
    Object& gallery = *venue.find("gallery");
    gallery.setLocalPosition(gallery.rest.position + Vec3(shown ? 0 : camera.position().x - draggedTo, 0, 0));
}

// Opens a page only if it answers.
Sequence OpenUrl(Host& host, std::string url) {
    // url is a value, so the coroutine keeps its own copy through the wait; a reference would
    // outlive the string that RateApp builds for the call.
    const WebRequestPtr request = host.http.get(url);
    co_await untilDone(request);
    request->error.empty() ? host.browser.open(url) : host.log.info("WWW Error: " + request->error);
}

// The maker's other games.
void RateApp(const Venue& venue) {
    Host& host = venue.world.host();
    venue.controller.start(
        OpenUrl(host, host.settings.storeServer + "/store/apps/developer?id=Korvasin&hl=en"));
}

}  // namespace

// The closures hold this and a reference to nameEntry. The entry therefore has to outlive the
// buttons, which the member order in MenuScreens ensures, and a copied MenuButtons would still act
// on the original.
MenuButtons::MenuButtons(Menu& menu, NameEntry& nameEntry) : menu_(menu), venue_(menu.venue), road_(menu) {
    addMainView();
    addOptions();
    addPanels(nameEntry);
}

// The reward button is in the map, so its tap does not reach the shop's own handling. A name that
// nobody claims ends in AnimInApp, which returns when no goods are found.
void MenuButtons::tap(Object& button) {
    if (const auto action = actions_.find(button.name()); action != actions_.end()) {
        action->second();
    } else if (!menu_.shop.tap(button)) {
        AnimInApp(menu_, packOfButton(button.name()));
    }
}

void MenuButtons::addMainView() {
    actions_["Dugme veliko play"] = [this] { road_.begin(); };
    actions_["Dugme setup"] = [this] { changeScreen(venue_, kToOptions); };
    actions_["Dugme achievments"] = [this] { showAchievements(menu_, true); };
    actions_["Dugme back"] = [this] { showAchievements(menu_, false); };
    actions_["Gameplay pticica"] = [this] { tapBird(); };
    actions_["Claimholder"] = [this] { openGiftBox(venue_); };
    actions_["Plane75"] = [this] { showLoginHint(venue_.world, false); };
    actions_["Dugme face"] = actions_["Dugme face2"] = [this] { requestLogin(menu_); };
    actions_["moreApps"] = [this] { RateApp(venue_); };
}

void MenuButtons::addOptions() {
    actions_["Dugme back2"] = [this] { changeScreen(venue_, kFromOptions); };
    actions_["Dugme skrol Levo"] = [this] { stepLanguage(menu_, -1); };
    actions_["Dugme skrol Desno"] = [this] { stepLanguage(menu_, 1); };
    actions_["Dugme muzika"] = [this] { RecordPlayer(venue_).toggleMusic("menuMusic"); };
    actions_["Dugme sound"] = [this] { RecordPlayer(venue_).toggleSound(); };
    actions_["Dugme quit"] = [this] { quit(venue_); };
    actions_["privacyPolicy"] = [this] {
        venue_.find("PrivacyPolicyPanel")->sendMessage("EnablePanel", {}, Receiver::Required);
    };
}

void MenuButtons::addPanels(NameEntry& nameEntry) {
    actions_["Dugme profil"] = [this] { openProfile(menu_); };
    actions_["Dugme back profil"] = [this] { closeProfile(menu_); };
    actions_["PlayerName"] = [&nameEntry] { nameEntry.open(); };
    actions_["Dugme leaderboard"] = [this] { showRankingPage(menu_, !menu_.modes.outLeaderboard); };
    actions_["Leaderbord pozadina"] = [this] { showRankingPage(menu_, false); };
    actions_["Inapp dugme"] = [this] { openShop(menu_); };
    // Back does not always close the shop: tapBack decides, and closeShop follows only if it
    // returns true.
    actions_["Dugme back inapp"] = [this] {
        if (menu_.shop.tapBack()) closeShop(menu_);
    };
    actions_[std::string(CoinShop::kRewardButton)] = [this] { startPluginAction(venue_.world, "Reward"); };
}

// The bird gives a coin to whoever wakes it often enough.
void MenuButtons::tapBird() {
    constexpr int kTapsForCoin = 5;
    Animation& bird = venue_.animation("Gameplay pticica");
    bird.stop();
    bird.play("Pticica skok");
    // Tested for equality, so the coin comes once in the life of this object: taps 1 to 4 return,
    // tap 5 pays, and from tap 6 on the count is past it.
    if (++pticicaClick_ != kTapsForCoin) return;
    venue_.find("coins partikli ptica")->particles().emit(1);
    venue_.player.earnCoins(1);
    venue_.store({&PlayerInfo::coins});
    venue_.showCoins();
}

}  // namespace pelvaro
