/*
 * Connects the engine to the match rules and holds few rules of its own. The constructor builds
 * the match and exposes the named messages, onCreate prepares the match and then labels it,
 * onStart sets it up, and each frame goes to the input dispatcher. The exposed handlers work on
 * the same Match, so messages and input share its state.
 */
#include "match/manager.h"

#include "match/dispatcher.h"
#include "match/goods_delivery.h"
#include "match/house_advert.h"
#include "match/match_end.h"
#include "match/set_up.h"
#include "match/social.h"
#include "platform/runtime.h"
#include "progress/background.h"
#include "progress/goods.h"
#include "progress/rate_count.h"
#include "turns/junctions.h"
#include "turns/match_intro.h"
#include "turns/pickups.h"
#include "turns/question_round.h"
#include "turns/slot_machine.h"

namespace pelvaro {
namespace {

// A stream of stars behind a vehicle.
Sequence Zvezdice(const Racer& racer) {
    // Has no end of its own: it emits one particle a frame until whoever runs the sequence stops
    // it.
    for (;;) {
        racer.model()->particlesInChildren().emit(1);
        co_await endOfFrame();
    }
}

}  // namespace

// taps_ takes a reference to match_, so match_ must stay declared before it: members are built in
// the order of the class, not of this list.
Manager::Manager(Object& object, const ScriptSettings& settings, Progress& progress, RaceState& race,
                 const InputShim& input)
    : Script(object),
      match_(*this, settings, progress, race),
      taps_(input, match_),
      fonts_{settings.font("PitanjaFont"), settings.font("otherFont")} {
    exposeBoardEvents();
    exposeClipEvents();
    exposeServices();
}

void Manager::onCreate() {
    prepareMatch(match_);
    setLabels(match_, fonts_);
}

void Manager::onStart() { setUpMatch(match_); }

void Manager::onFrame() { dispatchInput(match_, taps_); }

void Manager::onPauseChanged(bool pauseStatus) {
    if (pauseStatus) return goToBackground(match_);
    countForRating(world());
    // Nobody gets to look the answer up.
    if (match_.question.isOpen()) {
        timeOutQuestion(match_);
        // The question still counts as asked, so leaving the app cannot keep a win within the
        // limit for QuickWin.
        ++match_.tally.questionsInAGame;
    }
    start(catchUpAfterBackground(match_));
}

void Manager::Precica(const std::string& kojaPrecic, int playernum) {
    // Messages count players from 1, the match from 0: player 1 is racer 0.
    reachJunction(match_, kojaPrecic, playernum - 1);
}

void Manager::exposeBoardEvents() {
    expose("WaitForPlayers", [this] { startIntro(match_); });
    expose("TheEnd", [this](const std::string& winner) { TheEnd(match_, winner); });
    expose("CasinoTriggered", [this] { CasinoTriggered(match_); });
    expose("KompasPickUp", [this](ObjectRef kompas) { pickUp(match_, *kompas, Item::Shortcut); });
    expose("ZetonPickUp", [this](ObjectRef zeton) { pickUp(match_, *zeton, Item::Token); });
    // These only play the pickup's clip; nothing is added to the human's stock.
    for (const char* takenByOpponent : {"KompasDisapear", "ZetonDisapear"}) {
        expose(takenByOpponent, [](ObjectRef pickup) { pickup->animation().play(); });
    }
}

void Manager::exposeClipEvents() {
    expose("playLeaderboard", [this] { playLeaderboard(match_); });
    expose("Emit", [] {});
    for (const Racer& racer : match_.racers) {
        // Racer 0 answers to Zvezdice1. The handler keeps a reference to the racer, so
        // match_.racers must not move its elements.
        const std::string name = "Zvezdice" + std::to_string(racer.player() + 1);
        expose(name, [this, name, &racer] { start(name, Zvezdice(racer)); });
    }
}

void Manager::exposeServices() {
    // Two handlers share this name, and the argument's type picks between them: a number goes to
    // deliverCoins, a string to AnimInApp.
    expose("AnimInApp", [this](int kolko) { deliverCoins(match_, kolko); });
    expose("AnimInApp", [this](const std::string& what) { AnimInApp(match_, what); });
    expose("ShowAd", [this] { ShowAd(match_); });
    expose("FacebookLoginFunk", [this] { start("FacebookLoginFunk", FacebookLoginFunk(match_)); });
    expose("LogedIn", [this](const std::string& reply) { LogedIn(match_, reply); });
    expose("LogedInNoPost", [this] { LogedInNoPost(match_); });
    expose("FacebookPosted", [] {});
    expose("CancelPost", [this] { CancelPost(match_); });
}

}  // namespace pelvaro
