/*
 * Holds the planet's clips still while scenes load. Handlers exposed by name start a load or set a
 * clip's speed to 0, and a coroutine then looks at the scene's name once a frame until it can set
 * the speed back to 1. On the way into the menu, LoadMenuFunction has to come before
 * LoadPauseToLoad, since the second only waits for a load that the first began.
 */
#include "menu/load_menu.h"

#include "menu/dialogs.h"
#include "menu/menu_login.h"
#include "platform/runtime.h"
#include "progress/rate_count.h"
#include "services/android_extension.h"

namespace pelvaro {
namespace {

constexpr std::string_view kIntoMenu = "Intro";
constexpr std::string_view kIntoMatch = "ZoomPlanet";
constexpr std::string_view kBackToMenu = "Vraca se u meni";

}  // namespace

LoadMenu::LoadMenu(Object& object, Progress& progress, MenuHistory& history)
    : Script(object), progress_(progress), history_(history) {
    expose("LoadMenuFunction", [this] { LoadMenuFunction(); });
    expose("LoadPauseToLoad", [this] { LoadPauseToLoad(); });
    expose("LoadMenuFunction2", [this] { LoadMenuFunction2(); });
    expose("LoadPlayFunction", [this] { LoadPlayFunction(); });
    expose("LoadMenuFunction3", [this] { LoadMenuFunction3(); });
}

void LoadMenu::LoadMenuFunction() {
    world().loadSceneInBackground("Menu");
    drawOverScene();
}

// If the menu is already in, the clip is not stopped, and waitForMenu merely sets a speed of 1
// again.
void LoadMenu::LoadPauseToLoad() {
    if (world().sceneName() != "Menu") setSpeed(kIntoMenu, 0);
    start("waitForMenu", waitForMenu());
}

void LoadMenu::LoadMenuFunction2() {
    history_.gotovoUcitavanje = true;
    const ObjectRef playButton = world().find("Dugme veliko play");
    playButton->animation().playForwards("VelikoPlayDugme");
    playButton->child(0)->particles().play();
    progress_.switches.playSound(world(), "PlayDugme");
    world().mainCamera()->sendMessage("timeToPlayBanner");

    // createMenu raises rater from -1 to 0 on the first visit, so the test holds on that visit
    // only. On later ones && stops there and nothing is counted.
    if (history_.rater == 0 && countAndAskForRating(world(), progress_.player)) {
        world().mainCamera()->sendMessage("OnRate");
        showRatePrompt(world());
    }
    // The key's presence is what counts, not its value, so the hint is opened here once per set of
    // stored preferences.
    if (!world().preferences().has("firstFace")) {
        world().preferences().setInt("firstFace", 1);
        showLoginHint(world(), true);
        progress_.switches.playSound(world(), "PlayDugme");
    }
}

void LoadMenu::LoadPlayFunction() {
    setSpeed(kIntoMatch, 0);
    start("waitForPlay", waitForPlay());
}

void LoadMenu::LoadMenuFunction3() {
    world().mainCamera()->camera().enabled = false;
    setSpeed(kIntoMenu, 0);
    setSpeed(kBackToMenu, 0);
    start("waitForMenu", waitForMenu());
    world().loadScene("Menu");
    drawOverScene();
    callActivity(world(), "HideAdMob");
}

// Serves both ways into the menu: it restores both clips, so it need not know which one was
// stopped. The caller has to start the load.
Sequence LoadMenu::waitForMenu() {
    while (world().sceneName() != "Menu") co_await nextFrame();
    setSpeed(kIntoMenu, 1);
    setSpeed(kBackToMenu, 1);
    co_await nextFrame();  // ends a frame after the menu is in
}

Sequence LoadMenu::waitForPlay() {
    world().loadSceneInBackground("Play");
    while (world().sceneName() != "Play") co_await nextFrame();
    setSpeed(kIntoMatch, 1);
}

void LoadMenu::setSpeed(std::string_view clip, float speed) {
    object().animation().state(clip).speed = speed;
}

// The planet's own camera leaves the backdrop to the scene.
void LoadMenu::drawOverScene() { object().child("Camera")->camera().clear = Camera::Clear::DepthOnly; }

}  // namespace pelvaro
