/*
 * Ends a match and leaves the board ready for another. leaveMatchAfter blocks input through
 * modes.loading, stops the sequences and books the fade and EndPlay. EndPlay stores the progress,
 * puts the racers back at the start and hands the picture to the intro camera.
 */
#include "match/teardown.h"

#include "match/match_end.h"
#include "match/set_up.h"
#include "platform/runtime.h"
#include "turns/camera_script.h"
#include "turns/match.h"
#include "turns/stage/engine_sounds.h"
#include "turns/vehicle.h"

namespace pelvaro {
namespace {

// The vehicles outlive the scene, so each must be a car at the start again.
void resetRacer(Racer& racer) {
    const ObjectRef model = racer.model();
    model->animation().stop();
    model->animation().play();
    model->renderer().enabled = false;
    // tryGet may find no script, so both lookups are tested before use.
    if (const auto* body = model->tryGet<KolcaScript>()) body->setCar();
    if (auto* vehicle = racer.vehicle()->tryGet<AuticScript>()) vehicle->setWhat();

    // All three effects are hidden without asking which of them was running.
    for (const Effect effect : {Effect::Slow, Effect::Stop, Effect::Speed}) racer.hide(effect);
    racer.track = {};
    racer.carrier()->animation().stop();
    racer.carrier()->animation().state(kMainRoute).normalizedTime = 0;
}

void resetBoard(Match& match) {
    stopAllEngines(match.world);
    match.find("Kraj")->collider().enabled = false;
    // The short trail keeps the jump back to the start from drawing a long streak; lineUpVehicles
    // restores its length.
    match.human().trail().time = 0.1F;
    match.setBeacons(false);
    hideTokens(match);
    match.race.steppers.reset();
    for (Racer& racer : match.racers) resetRacer(racer);
    // This comes last, because the new sequences must start from steppers that are reset and
    // routes wound back to 0.
    primeRoutes(match);
}

void EndPlay(Match& match) {
    // The bag lists are saved and the leaderboard is sent away only if the match was played to its
    // end; the clock and achievements are stored either way.
    if (match.ending.kraj) {
        match.progress.bags.saveLists(match.preferences);
        sendLeaderboardAway(match);
    }
    match.progress.clock.store(match.preferences);
    match.progress.achievments.save(match.preferences);

    if (auto* vehicle = match.human().vehicle()->tryGet<AuticScript>()) vehicle->whatSet();
    resetBoard(match);
    match.find("Intro/Camera")->camera().enabled = true;
    match.animation("Intro").play("Vraca se u meni");
    match.animation("Meni logo").play();
    // The time scale belongs to the world, which the menu goes on using, so a changed value must
    // not outlast the match.
    match.world.timeScale = 1;
}

}  // namespace

void leaveMatchAfter(Match& match, double delay) {
    match.modes.loading = true;
    match.controller.stopAllSequences();
    constexpr double kFadeSeconds = 0.35;
    // With a delay of 1 the fade starts at 0.65 seconds and EndPlay runs at 1. A delay below 0.35
    // would make the first time negative.
    match.controller.callAfter(delay - kFadeSeconds, "fade",
                               [&match] { match.animation("interface").play("leave"); });
    match.controller.callAfter(delay, "EndPlay", [&match] { EndPlay(match); });
    match.camera().LookAtEnd();
}

}  // namespace pelvaro
