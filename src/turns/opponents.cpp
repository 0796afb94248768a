/*
 * Runs the rivals' side of a round as one named sequence per opponent. WaitForPlayer holds until
 * the human's sequence clears round.playAll, then draws a length around round.moveBy, drives, has
 * the move counted, and waits for the whole field before it thinks about traps. The traps laid
 * against the rivals are shared through match.traps, which a sequence reads before its first wait.
 * When a move has been halted, resumePitanje takes over from WaitForPlayer and drives what is
 * left.
 */
#include "turns/opponents.h"

#include "platform/runtime.h"
#include "turns/camera_script.h"
#include "turns/match.h"
#include "turns/opponent_traps.h"
#include "turns/race_rules.h"

namespace pelvaro {
namespace {

std::string turnName(int player) { return "WaitForPlayer" + std::to_string(player + 1); }
std::string resumedMoveName(int player) { return "resumePitanje" + std::to_string(player + 1); }

// Must run before startMove, which reads the speed flag set here. At ordinary levels the allowance
// is drawn from 0 or 1 and must exceed speedNumber, so a first turbo needs a 1 and a second is
// impossible.
void considerTurbo(Match& match, int player, bool stopped) {
    Opponent& self = match.opponent(player);
    Random& random = match.world.random();
    const Eagerness eagerness = eagernessAt(match.player.level);
    const int allowance = random.range(0, eagerness.turboAllowance);
    if (stopped) return;
    const int chance = random.range(0, 10);
    if (!throwsTurbo(eagerness, chance, allowance, self.speedNumber, match.tally.questionsInAGame)) return;

    ++self.speedNumber;
    self.speed = true;
    match.racers.at(player).show(Effect::Speed);
    match.racers.at(player).showThrowing(Effect::Speed);
}

void endTurbo(Match& match, int player) {
    // Racer::hide takes away whatever icon is showing, so it is called only if a turbo was really
    // on.
    if (std::exchange(match.opponent(player).speed, false)) match.racers.at(player).hide(Effect::Speed);
}

void startMove(Match& match, Racer& racer, bool slowed) {
    const OpponentPace pace{
        .humanMove = match.round.moveBy,
        .weak = racer.player() == weakOpponent(match.vrednostNeka),
        .behindHuman = match.human().position() > racer.position(),
        .firstGame = !match.preferences.has("FirstGame"),
        .slowed = slowed,
        .turbo = match.opponent(racer.player()).speed,
    };
    const auto frames = static_cast<float>(drawOpponentMove(pace, match.world.random()));
    racer.showMoving();
    if (racer.isOnMainRoute() && racer.position() + frames > kMainRouteFrames) match.camera().LookAtEnd();
    // departs() sets racer.moving while the arguments are built, so the caller's wait on it cannot
    // fall through before the stepper's first frame.
    match.controller.start(match.race.steppers.Play(racer.moveOf(frames), racer.departs()));
}

Sequence WaitForPlayer(Match& match, int player) {
    Racer& racer = match.racers.at(player);
    // Copied before any wait: the first opponent to finish resets match.traps for all of them. A
    // slow holds for each opponent, a stop only for the best placed.
    const bool slowDown = match.traps.slowee;
    const bool stopped = match.traps.stopee && match.standings.bestOpponent() == player;
    if (stopped) racer.reverseStop = true;
    while (match.round.playAll) co_await nextFrame();

    considerTurbo(match, player, stopped);
    // A stopped opponent's slow is spent with the round too, so its mark must go with it.
    if (slowDown) racer.reverseSlow = true;
    if (!stopped) {
        startMove(match, racer, slowDown);
        while (racer.moving) co_await nextFrame();
    }
    match.traps = {};
    racer.showIdle();
    match.countMove(racer);

    while (match.round.waitForOthers > 0) co_await nextFrame();
    while (!match.round.waitForContinue) co_await nextFrame();
    co_await seconds(0.5);
    endTurbo(match, player);
    considerTraps(match, player);
}

Sequence resumePitanje(Match& match, int player) {
    Racer& racer = match.racers.at(player);
    while (match.round.playAll) co_await nextFrame();
    match.controller.stop(turnName(player));

    AnimationExtensions& steppers = match.race.steppers;
    // leftToPlay is what the halt left over. On the main route the move continues from pozTime; on
    // a shortcut it is played without a starting place.
    const RouteMove move = racer.moveOf(racer.track.leftToPlay);
    if (racer.isOnMainRoute()) {
        match.controller.start(steppers.PlayContinue(move, racer.track.pozTime, racer.departs()));
    } else {
        match.controller.start(steppers.Play(move, racer.departs()));
    }
    while (racer.moving) co_await nextFrame();

    racer.showIdle();
    match.countMove(racer);
    endTurbo(match, player);
}

}  // namespace

void startOpponentTurns(Match& match) {
    for (int player = 1; player < kPlayers; ++player) {
        match.controller.start(turnName(player), WaitForPlayer(match, player));
    }
}

void resumeOpponent(Match& match, int player) {
    // Left running, the old turn would also see the racer arrive, and the move would be counted
    // twice.
    match.controller.stop(turnName(player));
    match.restart(resumedMoveName(player), resumePitanje(match, player));
}

}  // namespace pelvaro
