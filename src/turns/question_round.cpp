/*
 * Opens a round, from the energy check to the running answer clock. setPitanje takes payment,
 * draws a question by the current difficulty, starts the opponents' sequences, and then either
 * shows the card or, for a stopped human, goes straight to the move. The opponents hold until that
 * move is planned, so they can be started before the answer is known. The clock counts in
 * question.timerTextInt, which later decides how far the human drives.
 */
#include "turns/question_round.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/xml_parser.h"
#include "platform/runtime.h"
#include "progress/energy_clock.h"
#include "turns/match.h"
#include "turns/opponents.h"
#include "turns/panels.h"
#include "turns/player_move.h"
#include "turns/race_rules.h"

namespace pelvaro {
namespace {

// The first tick comes at once, so the fastest answer normally has 20 seconds left, which
// moveLength turns into a full move.
constexpr int kAnswerSeconds = 21;
constexpr const char* kTicking = "counddownQuestion";

// Counts the answer time down. A tutorial hint holds the count until its button is used.
Sequence CountDown(Match& match) {
    int& secondsLeft = match.question.timerTextInt;
    secondsLeft = kAnswerSeconds;
    match.card.showTimer(secondsLeft);
    match.playSound(kTicking);
    while (secondsLeft > 0) {
        // Ticks first and waits afterwards, so 0 stays up for a second before the question times
        // out. While a hint holds the count, the loop keeps turning without a tick.
        if (!match.tutorial.removerTutorijal) match.card.tickTimer(--secondsLeft);
        co_await seconds(1);
    }
    timeOutQuestion(match);
}

Sequence payForQuestion(Match& match) {
    const bool costs = !match.player.unlimitedEnergy;
    if (costs) {
        match.player.energy = std::clamp(match.player.energy - 1, 0, kFullEnergy);
        showEnergy(match);
        match.storeEnergyAndClock();
        match.preferences.save();
    }
    // The first question is paid for without the show. setPitanje clears this flag after the
    // payment, so it still holds here.
    if (match.round.firstquestion) co_return;
    match.pauseButton.leave();
    if (!costs) co_return;
    match.mascot.takeEnergy();
    match.find("Munjice-")->particles().play();
    co_await seconds(0.9);
}

// The first match keeps them back for one question, and then explains them.
void offerHelps(Match& match) {
    if (match.tutorial.playTutorial && match.tally.questionsInAGame == 0) return;
    if (match.tutorial.playTutorial && match.tally.questionsInAGame == 1) match.tutorial.show(Hint::Helps);
    match.bag.lightHelps();
}

void drawQuestion(Match& match) {
    auto* bank = match.controller.object().tryGet<XMLParser>();
    if (bank == nullptr) throw std::runtime_error("The match has no XMLParser beside it");
    // The fraction is cut off: a difficulty of 2.8 still asks for a question of level 2.
    match.question.pitanje = bank->returnQuestion(static_cast<int>(match.round.tezina));
    const CardKind& kind = cardFor(match.question.pitanje.category);
    // A book's sound waits until showQuestion opens the card; the others sound now, ahead of it.
    if (!kind.isBook()) match.playSound(kind.openingSound);
}

// The counter and the hasMoved flags are reset before any opponent starts, so that the new moves
// are counted from a full field.
void startTurns(Match& match) {
    match.round.waitForOthers = kPlayers;
    for (Racer& racer : match.racers) racer.hasMoved = false;
    startOpponentTurns(match);
    match.mascot.cues.playPitanja = true;
}

void skipQuestion(Match& match) {
    for (Opponent& opponent : match.opponents) opponent.plystop = false;
    // The button that a hint asks for is about to go.
    match.tutorial.release();
    match.showHumanStopped();
    match.human().setMark(Effect::Stop, true);
    match.human().reverseStop = true;
    // No card was opened, so leaveQuestion must not close one. pokusaj is still 0 from the last
    // move, which makes this move 0 frames long.
    match.question.dontHide = true;
    startHumanMove(match);
}

Sequence showQuestion(Match& match) {
    Question& question = match.question;
    question.tacanOdgovor = match.world.random().range(0, kAnswerSlots);
    match.card.open(question, match.progress.language);
    const CardKind& kind = cardFor(question.pitanje.category);
    if (kind.isBook()) match.playSound(kind.openingSound);
    co_await seconds(1);

    for (int slot = 0; slot < kAnswerSlots; ++slot) {
        co_await seconds(0.1);
        match.card.bringInAnswer(slot);
    }
    // Answers can be picked once all of them are in, and the clock starts at the same moment.
    question.settled = false;
    question.clickAble = true;
    match.controller.start("CountDown", CountDown(match));
}

std::string yesNo(bool flag) { return flag ? "true" : "false"; }

Sequence setPitanje(Match& match) {
    match.world.log().info(yesNo(match.advert.playingAdds) + "%%" + yesNo(match.advert.hiding));
    match.find("holderPauza")->detach();
    match.rankingColumn.leave();
    // A stopped human pays nothing for the round, but still needs some energy to begin it.
    match.round.underWay = match.player.energy > 0;
    if (!match.round.underWay) {
        openEnergyOffer(match);
        co_return;
    }
    if (!match.isHumanStopped()) co_await payForQuestion(match);

    match.continueButton.leave();
    match.round.firstquestion = false;
    offerHelps(match);
    drawQuestion(match);
    co_await seconds(1.13);

    startTurns(match);
    if (match.isHumanStopped()) {
        skipQuestion(match);
    } else {
        co_await showQuestion(match);
    }
}

}  // namespace

void askQuestion(Match& match) { match.restart("setPitanje", setPitanje(match)); }

// Both values must be set before the move starts, as planMove reads them. Four attempts and no
// seconds left come to 120 frames times 0.7, or 84.
void timeOutQuestion(Match& match) {
    match.question.pokusaj = kTimeOutAttempts;
    match.question.timerTextInt = 0;
    match.card.showTimer(0);
    match.tutorial.release();
    stopCountdown(match);
    startHumanMove(match);
}

void stopCountdown(Match& match) {
    match.controller.stop("CountDown");
    // The ticking plays on an object of the same name and would outlast the sequence.
    match.find(kTicking)->audio().stop();
}

}  // namespace pelvaro
