/*
 * Handles a player who meets a trigger on the track. On the main route a junction halts the human
 * and raises an offer, which takeOfferedShortcut or stayOnMainRoute later closes, while an
 * opponent is settled at once by a draw. On a shortcut only its exit counts. Between the offer and
 * the answer, kojaPrecica holds the shortcut in question.
 */
#include "turns/junctions.h"

#include <array>
#include <cmath>

#include "platform/runtime.h"
#include "turns/match.h"
#include "turns/opponents.h"
#include "turns/player_move.h"
#include "turns/race_rules.h"

namespace pelvaro {
namespace {

// Where the offer's two buttons stand at each junction.
struct SignPlaces {
    Vec2 refuse;
    Vec2 accept;
};
// The rows follow the order of kShortcuts, because offerShortcut looks them up by the shortcut's
// index there. A shortcut added without a row would still compile, with both its buttons at 0, 0.
constexpr std::array<SignPlaces, kShortcuts.size()> kSignPlaces{{
    {{-6.53F, 2.76F}, {-5.6574F, 0.777252F}},
    {{-3.564F, -0.369903F}, {-1.3229F, 0.035F}},
    {{-2.79F, 0.88F}, {-1.8229F, 3.91252F}},
    {{-6.0743F, 0.1984F}, {-3.4383F, 0.576858F}},
}};

void offerShortcut(Match& match, const Shortcut& shortcut) {
    if (match.ending.kraj) return;
    haltHuman(match);
    match.kojaPrecica = &shortcut;
    match.modes.PitanjeZaPrecicu = true;

    // Works only for a reference into kShortcuts itself; a copy of an entry would give a
    // meaningless index.
    const auto junction = static_cast<std::size_t>(&shortcut - kShortcuts.data());
    match.find("Odbaci")->setLocalPosition({kSignPlaces.at(junction).refuse, 0});
    match.find("Prihvati")->setLocalPosition({kSignPlaces.at(junction).accept, 0});
    match.animation("Raskrsnica").play("Raskrsnica se dize");
    if (match.tutorial.playTutorial && junction == 0) match.tutorial.show(Hint::Crossroads);
}

void closeOffer(Match& match) {
    resumeHumanMove(match);
    match.animation("Raskrsnica").play("Raskrsnica se spusta");
}

void temptOpponent(Match& match, Racer& racer, const Shortcut& shortcut) {
    const int player = racer.player();
    const int level = match.player.level;
    int& taken = match.opponent(player).plShortcuts;
    // With a chance of 30, the draws 0 to 29 go on and 30 to 99 turn back.
    if (match.world.random().range(0, 100) >= shortcutChance(player, level)) return;
    if (taken >= eagernessAt(level).shortcutLimit) return;

    ++taken;
    racer.halt(match.race.steppers.players.at(player).leftFrames);
    racer.enter(shortcut);
    resumeOpponent(match, player);
}

void leaveShortcut(Match& match, Racer& racer) {
    racer.rejoinMainRoute(std::abs(match.race.steppers.players.at(racer.player()).leftFrames));
    if (racer.player() == kHuman) {
        stopHumanSequences(match);
        resumeHumanMove(match);
    } else {
        resumeOpponent(match, racer.player());
    }
}

}  // namespace

void reachJunction(Match& match, std::string_view trigger, int player) {
    Racer& racer = match.racers.at(player);
    if (!racer.isOnMainRoute()) {
        if (trigger == "EndPrecica") leaveShortcut(match, racer);
        return;
    }
    const Shortcut* shortcut = findShortcut(trigger);
    if (shortcut == nullptr) return;
    if (player == kHuman) {
        offerShortcut(match, *shortcut);
    } else {
        temptOpponent(match, racer, *shortcut);
    }
}

void takeOfferedShortcut(Match& match) {
    // Enters before closing, because closeOffer resumes the move, which has to run on the shortcut
    // by then. An offer must have been made first, or kojaPrecica is null.
    match.human().enter(*match.kojaPrecica);
    closeOffer(match);
}

void stayOnMainRoute(Match& match) { closeOffer(match); }

}  // namespace pelvaro
