/*
 * Carries the match from the end of one move to the next question. awaitNextRound marks the round
 * as over, brings in the controls and polls each frame until `waitForContinue` falls or the human
 * is stopped. Both ways out lead through beginNextRound, which lowers that flag and asks the
 * question; only then do the round's icons go.
 */
#include "turns/round_end.h"

#include "platform/runtime.h"
#include "turns/match.h"
#include "turns/panels.h"
#include "turns/question_round.h"

namespace pelvaro {
namespace {

constexpr int kMovesBetweenUnloads = 4;

void offerTraps(Match& match) {
    if (match.tutorial.playTutorial && match.tally.questionsInAGame == 2) match.tutorial.show(Hint::Traps);
    match.bag.lightTraps();
}

void clearRoundIcons(Match& match) {
    for (Racer& racer : match.racers) {
        // The exchange lowers the flag as it reads it, so an icon is hidden once for each time it
        // was flagged.
        if (std::exchange(racer.reverseStop, false)) racer.hide(Effect::Stop);
        if (std::exchange(racer.reverseSlow, false)) racer.hide(Effect::Slow);
    }
}

}  // namespace

void afterHumanMove(Match& match) {
    match.human().showIdle();
    // Once: a question that times out, or that a stop skips, leaves the count where the shop found it.
    if (match.tally.questionsInAGame == match.round.appearAt &&
        !std::exchange(match.round.shopCameByItself, true))
        openShop(match);
    // Counts first, then compares: the fourth move releases the assets and starts the count again.
    if (++match.round.counterUnload >= kMovesBetweenUnloads) {
        match.world.releaseUnusedAssets();
        match.round.counterUnload = 0;
    }
}

Sequence awaitNextRound(Match& match, bool withTraps) {
    Round& round = match.round;
    // Must come first, since returnToContinue does nothing while a round is under way.
    round.underWay = false;
    for (const Racer& racer : match.racers) {
        racer.setMark(Effect::Stop, false);
        if (racer.reverseSlow) racer.setMark(Effect::Slow, false);
    }
    match.setBeacons(true);
    match.pauseButton.comeIn();

    match.world.log().info("Continue");
    if (!match.isHumanStopped()) {
        returnToContinue(match);
        match.mascot.cues.playContinue = true;
        if (withTraps) offerTraps(match);
    }
    while (round.waitForContinue && !match.isHumanStopped()) co_await nextFrame();
    // A human who was stopped from the outset gets here without a wait or a Continue button. The
    // test of `underWay` keeps a round that has already begun from being started twice.
    if (match.isHumanStopped() && !round.underWay) {
        match.continueButton.leave();
        beginNextRound(match);
        match.world.log().info("2");
        match.world.log().info("3");
    }

    clearRoundIcons(match);
    match.question.dontHide = false;
    // The last match switched it off, so that the vehicles could be put back.
    match.find("Kraj")->collider().enabled = true;
}

void returnToContinue(Match& match) {
    if (match.round.underWay) return;
    match.round.waitForContinue = true;
    match.continueButton.comeIn();
}

void beginNextRound(Match& match) {
    match.continueButton.refuseTaps();
    match.pauseButton.refuseTaps();
    closeSharePrompt(match);
    match.setBeacons(false);
    if (match.player.energy > 0) match.bag.hideTraps();
    match.round.playAll = true;
    // This ends the wait in awaitNextRound.
    match.round.waitForContinue = false;
    askQuestion(match);
}

}  // namespace pelvaro
