/*
 * Leads the human from a settled question to the next round. MovePitanje clears the card, works
 * out the length of the move, releases the opponents, drives, and waits until the whole field has
 * moved before the standings are sorted. haltHuman can break into that drive; it stores the rest
 * of the move in the racer's track, and resumePitanje later plays it and finishes the round in
 * place of MovePitanje. The sequences share match.round and match.question, so values such as
 * pokusaj and moveBy must be read before they are reset.
 */
#include "turns/player_move.h"

#include <cmath>

#include "content/question.h"
#include "platform/runtime.h"
#include "progress/loading_indicator.h"
#include "turns/camera_script.h"
#include "turns/match.h"
#include "turns/panels.h"
#include "turns/race_rules.h"
#include "turns/round_end.h"
#include "turns/stage/engine_sounds.h"

namespace pelvaro {
namespace {

constexpr float kDifficultyWorthSharing = 2.5F;

// The same name is built to fade the engine in and out, so dodatniTekst must not change between
// driveOff and silenceEngine. planMove sets it beforehand.
std::string humanEngine(Match& match) { return match.human().vehicleType() + match.round.dodatniTekst; }

Wait oneOrTwoSeconds(Match& match) { return seconds(match.world.random().range(1, 3)); }

bool isEarlyInTutorial(const Match& match) {
    return match.tutorial.playTutorial && match.tally.questionsInAGame <= 1;
}

// Lets the trail of the last move fade, just as the new one begins.
Sequence EndTrail(Match& match) {
    // VremeIzmedju is the time noted by the previous run, and 0 means there was none. If that was
    // 12 seconds ago, the trail time becomes 12.5, and 0.7 seconds later it returns to its usual
    // value.
    if (match.round.VremeIzmedju != 0) {
        match.human().trail().time = match.world.time() - match.round.VremeIzmedju + 0.5F;
        co_await seconds(0.7);
        match.human().trail().time = kTrailSeconds;
    }
    match.round.VremeIzmedju = match.world.time();
}

Sequence clearQuestion(Match& match) {
    Question& question = match.question;
    // A question that timed out has 0 seconds left and earns no stars. The value is left as it is,
    // because planMove still needs it.
    if (question.timerTextInt != 0) match.playScoreStars();
    for (int slot = 0; slot < kAnswerSlots; ++slot) {
        if (!question.isUsedUp(slot)) match.card.dismissAnswer(slot);
    }
    if (!question.isUsedUp(kAnswerSlots - 1)) co_await seconds(0.1);
    question.odgovori.clear();
    match.card.hideTimer();
    match.playSound(cardFor(question.pitanje.category).closingSound);
    match.card.close(question.pitanje);
}

// Uses up the opponents' slows, and returns whether there was one.
bool takeSlows(Match& match) {
    bool slowed = false;
    // The |= runs the exchange for every opponent. A short-circuiting || would leave later slows
    // standing for another round.
    for (Opponent& opponent : match.opponents) slowed |= std::exchange(opponent.plySlow, false);
    return slowed;
}

// Turns the outcome of the question into a move, so it must run before pokusaj is reset. A
// first-attempt answer with 20 seconds left gives 300 frames, 450 with a turbo, and 225 if that is
// slowed as well. The name of the engine sound then follows the slow, not the turbo.
void planMove(Match& match) {
    const Question& question = match.question;
    Round& round = match.round;
    // A slow that meets a skipped question is spent all the same, and the mark that its throw put on the
    // human goes with this round, as it would have had it halved the move.
    const bool spent = takeSlows(match);
    const bool slowed = spent && question.pokusaj > 0;
    round.tezina = raisedDifficulty(round.tezina, question.pokusaj);
    round.moveBy = moveLength(question.pokusaj, question.timerTextInt, question.speeed, slowed);
    round.dodatniTekst = slowed ? "Slow" : question.speeed ? "Fast" : "Regular";
    if (slowed) match.human().show(Effect::Slow);
    if (spent) match.human().reverseSlow = true;
    match.advance(Achievement::Distance, round.moveBy * 10);
}

void driveOff(Match& match) {
    Racer& human = match.human();
    const auto frames = static_cast<float>(match.round.moveBy);
    // A sequence of its own, as it waits 0.7 seconds and the drive must not wait with it.
    match.controller.start("EndTrail", EndTrail(match));
    if (match.progress.switches.soundOn) fadeEngineIn(match.world, humanEngine(match));
    match.camera().FollowPlayerYes();
    if (human.position() + frames > kMainRouteFrames) match.camera().LookAtEnd();
    match.controller.start(match.race.steppers.Play(human.moveOf(frames), human.departs()));
    human.showMoving();
}

// Once a match, for a hard text question that was known at once.
void offerToShare(Match& match) {
    // Judged on the difficulty that planMove has already raised: 2.4 answered at the first attempt
    // has become 2.6 and passes the limit of 2.5. pokusaj must still hold the attempts here.
    const Question& question = match.question;
    if (match.round.postOnce || question.pokusaj != 1 || match.round.tezina <= kDifficultyWorthSharing)
        return;
    const std::string& category = question.pitanje.category;
    if (category != categoryKey(QuestionCategory::City) &&
        category != categoryKey(QuestionCategory::Language))
        return;
    match.round.postOnce = true;
    openSharePrompt(match);
}

Sequence arrive(Match& match) {
    while (match.human().moving) co_await nextFrame();
    match.countMove(match.human());
    match.mascot.endTurbo();
}

// The stop icon stays up until the opponents have moved too, since a stopped human has nothing
// else to show for the round.
void endStop(Match& match) {
    if (!match.human().showsIcon(Effect::Stop)) return;
    match.human().hideIcon();
    match.animation("Loading").stop();
    hideLoading(match.world);
}

void endTurbo(Match& match) {
    if (std::exchange(match.question.speeed, false)) match.human().hide(Effect::Speed);
}

Sequence silenceEngine(Match& match, double fadeSeconds) {
    fadeEngineOut(match.world, humanEngine(match));
    co_await seconds(fadeSeconds);
    // Once the match is over the engines are left alone, and just the human's fade goes on.
    if (!match.ending.kraj) stopAllEngines(match.world);
}

Sequence leaveQuestion(Match& match) {
    Question& question = match.question;
    question.settled = true;
    if (question.speeed) match.human().show(Effect::Speed);
    match.bag.hideHelps();
    match.camera().FollowPlayerYes();
    // Stopped before the first wait. A countdown that ran out during it would call timeOutQuestion
    // and start this move again.
    match.controller.stop("CountDown");
    match.card.hideTimer();
    question.Removee = 0;
    co_await seconds(0.5);

    match.rankingColumn.comeIn();
    question.clickAble = false;
    // A skipped question never opened its card, so there is nothing to clear.
    if (!question.dontHide) co_await clearQuestion(match);
    co_await oneOrTwoSeconds(match);
}

Sequence MovePitanje(Match& match) {
    co_await leaveQuestion(match);

    // Releases the opponents, who draw their moves around moveBy. No wait may come between this
    // and planMove, or they could read the last round's length.
    match.round.playAll = false;
    planMove(match);
    driveOff(match);
    offerToShare(match);
    match.question.pokusaj = 0;
    while (match.modes.shareQuestion) co_await nextFrame();
    co_await arrive(match);
    match.camera().FollowPlayerNo();
    co_await silenceEngine(match, 0.4);
    endTurbo(match);
    afterHumanMove(match);

    while (match.round.waitForOthers > 0) co_await nextFrame();
    endStop(match);
    co_await seconds(1.4);
    startSorting(match.controller, match.standings, match.racers);
    co_await silenceEngine(match, 0.4);
    // Reset late on purpose: the opponents poll the same counter, and one that had not yet seen it
    // at zero would go on waiting.
    match.round.waitForOthers = kPlayers;
    if (isEarlyInTutorial(match)) match.tutorial.show(Hint::Continue);
    co_await awaitNextRound(match, !isEarlyInTutorial(match));
}

// Both cases play leftToPlay frames. On the main route they run on from pozTime, which halt or
// rejoinMainRoute has set.
void driveOn(Match& match) {
    Racer& human = match.human();
    AnimationExtensions& steppers = match.race.steppers;
    const RouteMove move = human.moveOf(human.track.leftToPlay);
    if (human.isOnMainRoute()) {
        match.controller.start(steppers.PlayContinue(move, human.track.pozTime, human.departs()));
    } else {
        match.controller.start(steppers.PlayP(move, human.departs()));
    }
}

Sequence resumePitanje(Match& match) {
    match.modes.PitanjeZaPrecicu = false;
    driveOn(match);
    match.question.pokusaj = 0;
    co_await arrive(match);
    // A move may be resumed after the finish, but no round follows it.
    if (match.ending.kraj) co_return;
    afterHumanMove(match);
    co_await seconds(1);
    endTurbo(match);
    match.question.Removee = 0;

    while (match.round.waitForOthers > 0) co_await nextFrame();
    match.camera().FollowPlayerNo();
    startSorting(match.controller, match.standings, match.racers);
    while (match.standings.waitForSort) co_await nextFrame();
    co_await silenceEngine(match, 0.3);
    co_await awaitNextRound(match, true);
}

}  // namespace

void startHumanMove(Match& match) { match.controller.start("MovePitanje", MovePitanje(match)); }

void resumeHumanMove(Match& match) { match.controller.start("resumePitanje", resumePitanje(match)); }

void stopHumanSequences(Match& match) {
    // These are the names under which askQuestion, startHumanMove and resumeHumanMove start their
    // sequences, and the strings must match. The countdown and the trail have names of their own
    // and are not stopped here.
    for (const char* name : {"setPitanje", "MovePitanje", "resumePitanje"}) match.controller.stop(name);
}

void haltHuman(Match& match) {
    AnimationExtensions::Stepping& stepping = match.race.steppers.players[kHuman];
    stepping.braker = true;
    // leftFrames can carry a sign, but the track keeps a plain length to play.
    match.human().halt(std::abs(stepping.leftFrames));
    stopHumanSequences(match);
    match.question.clickAble = false;
    // The choice would stand over them, and they would still wait when it has gone.
    dismissPauseMenu(match);
    closeSharePrompt(match);
    match.bag.showCounts();
}

}  // namespace pelvaro
