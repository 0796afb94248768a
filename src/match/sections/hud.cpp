/*
 * Handles input on the race screen until the match has ended. A tap must be pressed and released
 * on the same object; it is then offered first to the panel buttons by name, and after that to the
 * racers, the share prompt, the Continue button and the power-ups. The tutorial's clickOnPower
 * flag and the state of the round decide which of these respond.
 */
#include "match/pausing.h"
#include "match/power_ups.h"
#include "match/sections/sections.h"
#include "match/social.h"
#include "match/taps.h"
#include "platform/runtime.h"
#include "progress/profile_panel.h"
#include "services/korvasin_cms.h"
#include "turns/camera_script.h"
#include "turns/match.h"
#include "turns/panels.h"
#include "turns/round_end.h"

namespace pelvaro {
namespace {

// Begins the next round, but only if none is under way, the tutorial isn't waiting for a power-up
// and the button has stopped moving.
void tapContinue(Match& match) {
    Tutorial& tutorial = match.tutorial;
    if (tutorial.clickOnPower || match.round.underWay) return;
    // The exchange reads and clears the flag in one step, so this hint is hidden once, even if the
    // moving button then ends the call.
    if (std::exchange(tutorial.stopTutorialSlow, false)) tutorial.hide();
    match.continueButton.refuseTaps();
    if (match.continueButton.isMoving()) return;
    tutorial.hide();
    match.camera().FollowPlayerYes();
    beginNextRound(match);
}

// The back key opens the pause menu, but leaves the mascot awake.
void pauseByBackKey(Match& match) {
    if (!match.modes.pauzirano) pauseMatch(match);
    match.modes.pauzirano = false;
    match.world.timeScale = 1;
    match.continueButton.setPresent(true);
    match.mascot.wake();
}

void exitApplication(const Match& match) {
    // Energy, clock and preferences are written before the Exit action, because nothing after it
    // can be relied on to run.
    match.storeEnergyAndClock();
    match.preferences.save();
    startPluginAction(match.world, "Exit");
}

// A name whose extra condition fails isn't dropped: it goes on down the chain and ends in
// tapSwitch. "Dugme profil2" before the first question takes that way.
void tapPanelButton(Match& match, const std::string& name) {
    const bool hintWaits = match.tutorial.clickOnPower;
    const bool begun = !match.round.firstquestion;
    if (name == "Dugme profil2" && begun && !hintWaits) {
        pauseMatch(match);
    } else if (name == "Dugme back profil") {
        sendOutProfilePanel(match);
        // In a paused match the Continue button stays away here, as "Dugme resume" brings it back.
        if (!match.modes.pauzirano) returnToContinue(match);
    } else if (name == "Dugme shop" && !hintWaits) {
        openShop(match);
    } else if (name == "Dugme profil") {
        openProfilePanel(match);
    } else if (name == "Dugme profil22" && begun) {
        openProfilePanel(match);
        match.continueButton.leave(3);
    } else if (name == "Dugme resume") {
        resumeMatch(match);
        returnToContinue(match);
    } else if (name == "Dugme quit") {
        exitApplication(match);
    } else if (name == "Dugme main") {
        openQuitDialog(match);
    } else {
        tapSwitch(match, name);
    }
}

void tapRaceButton(Match& match, Object& hit) {
    for (const Racer& racer : match.racers) {
        // Tapping a racer's marker turns the camera to that racer's vehicle, but only while the
        // round waits for Continue.
        if (racer.marker() == hit && match.round.waitForContinue)
            match.camera().FollowSomePlayer(racer.vehicle());
    }
    if (hit.name() == "dontShare") closeSharePrompt(match);
    if (hit.name() == "faceShare") shareQuestion(match);
    if (hit.name() == ContinueButton::kName) tapContinue(match);

    // An empty optional equals neither item, so a hit outside the bag uses nothing up.
    const std::optional<Item> item = match.bag.itemOf(hit);
    if (item == Item::Slow) useSlow(match);
    if (item == Item::Stop) useStop(match);
}

}  // namespace

void handleHud(Match& match, Taps& taps) {
    if (match.ending.kraj) return;
    if (taps.back() && match.round.waitForContinue) pauseByBackKey(match);
    const ObjectRef hit = taps.tap(taps.clickedOn, Taps::Rule::SameObject);
    if (!hit) return;
    tapPanelButton(match, hit->name());
    tapRaceButton(match, *hit);
}

}  // namespace pelvaro
