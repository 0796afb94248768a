/*
 * Prepares a match in two steps: prepareMatch makes the random draws and checks for the tutorial,
 * then setUpMatch places the token, applies the switches, fills the screen and lines up the
 * vehicles. The profile and preferences supply what is shown. hideTokens and primeRoutes also
 * serve the teardown, so they must work on a board that has been played on.
 */
#include "match/set_up.h"

#include "match/experience.h"
#include "match/goods_delivery.h"
#include "platform/runtime.h"
#include "progress/energy_clock.h"
#include "progress/loading_indicator.h"
#include "progress/profile_panel.h"
#include "progress/record_player.h"
#include "services/android_extension.h"
#include "turns/match.h"

namespace pelvaro {
namespace {

// Pins a holder to a point of the screen. The depth goes to screenToWorld with the point, so the
// holder keeps its place on screen wherever the camera stands.
struct Corner {
    const char* holder;
    Vec2 screenPoint;
    float depth;
};
constexpr std::array<Corner, 3> kCorners{{
    {"holderTorba", {kScreenWidth, 0}, 70},
    {"HolderPozicije", {0, kScreenHeight}, 30},
    {"KarakterHolder", {0, 0}, 30},
}};

// One of the places that a token can lie at has one.
void placeToken(const Match& match) {
    // All places are hidden first, so a token shown earlier can't remain beside the new one.
    hideTokens(match);
    const ObjectRef holder = match.find("zetonHolder");
    // Children count from 0: with four places the index must be 0 to 3, so the draw has to leave
    // out its upper bound.
    setPresent(*holder->child(match.world.random().range(0, holder->childCount())), true);
}

void restoreSwitches(const Match& match) {
    match.progress.switches.load(match.preferences);
    // The switches must be loaded before this test. Music is only stopped here, never started.
    if (!match.progress.switches.musicOn) match.find("menuMusic")->audio().stop();
    RecordPlayer(match).showButtons();
}

void fillHud(const Match& match) {
    showEnergyOrMax(match);
    match.bag.hideHelps();
    match.bag.hideTraps();
    match.bag.showCounts();
    parkProfilePanel(match);
    showPlayerProfile(match);
    const Camera& camera = match.controller.object().camera();
    for (const Corner& corner : kCorners) {
        match.find(corner.holder)->setPosition(camera.screenToWorld(corner.screenPoint, corner.depth));
    }
    // A player with unlimited energy has nothing to buy, so the packs and the energy offer are
    // taken off the screen.
    if (match.player.unlimitedEnergy) {
        withdrawEnergyPacks(match);
        match.find("Nova Energija")->setActive(false);
    }
}

void lineUpVehicles(Match& match) {
    // The teardown hides the models and shortens the trail to 0.1, so both are restored for each
    // match.
    for (const Racer& racer : match.racers) racer.model()->renderer().enabled = true;
    match.human().trail().time = kTrailSeconds;
    match.human().trail().enabled = true;
    match.setBeacons(false);
    primeRoutes(match);
}

}  // namespace

void prepareMatch(Match& match) {
    callActivity(match.world, "ShowAdMob");
    match.round.appearAt = match.world.random().range(5, 8);
    match.vrednostNeka = match.world.random().range(0, 60);
    // The presence of the key counts, not its value. It is saved at once, so a first match that is
    // abandoned still uses up the tutorial.
    if (!match.preferences.has("Tutorial")) {
        match.tutorial.playTutorial = true;
        match.tutorial.FirstSlow = true;
        match.preferences.setInt("Tutorial", 1);
        match.preferences.save();
    }
    match.showCoins();
    match.animation("menuMusic").playForwards("SoundAnim 1");
}

void setUpMatch(Match& match) {
    match.world.releaseUnusedAssets();
    placeToken(match);
    restoreSwitches(match);
    fillHud(match);
    lineUpVehicles(match);
    showLoading(match.world);
    // The timer runs as a sequence of the controller, so leaveMatchAfter ends it when it stops all
    // sequences.
    match.controller.start("EnergyTimer", matchEnergyTimer(match));
}

void primeRoutes(Match& match) {
    // Each racer gets a sequence of its own, started with its move 0.
    for (const Racer& racer : match.racers) match.controller.start(match.race.steppers.Play(racer.moveOf(0)));
}

void hideTokens(const Match& match) {
    for (Object* token : match.find("zetonHolder")->children()) setPresent(*token, false);
}

}  // namespace pelvaro
