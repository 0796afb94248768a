/*
 * Applies the helps that the player can use. Each releases the tutorial first, even if nothing is
 * then bought. Where a repeat would be wasted, that is tested before payment, so the extra tap
 * costs nothing. Once paid for, the help takes effect and is reported; if unpaid, turbo and remove
 * simply end, while the others open the shop on its coin page.
 */
#include "match/power_ups.h"

#include "match/wallet.h"
#include "platform/runtime.h"
#include "services/android_extension.h"
#include "turns/junctions.h"
#include "turns/match.h"
#include "turns/panels.h"

namespace pelvaro {
namespace {

constexpr const char* kClapClip = "Karakter tapse";
constexpr const char* kClapSound = "KarakterTapse";

void report(const Match& match, const char* kind) { callActivity(match.world, "ClickedOnPowers", {kind}); }

bool payOrOpenShop(Match& match, Item item) {
    const bool paid = payForPowerUp(match, item);
    if (!paid) openShopOnCoinPage(match);
    return paid;
}

bool hasWrongAnswerLeft(const Question& question) {
    // Wrong tries plus removals must stay below the number of wrong answers. With 4 slots that
    // number is 3: one try and one removal leave one wrong answer, and another removal leaves
    // none.
    return question.pokusaj + question.Removee < kAnswerSlots - 1;
}

void RemoveQuestion(Match& match) {
    Question& question = match.question;
    match.advance(Achievement::HelpsUsed);
    // Starts at random and walks round the ring. With 4 slots, a start at 3, the right answer at 3
    // and slot 0 used up, it tries 3 and 0 and stops at 1. The last slot reached goes untested:
    // the caller has made sure that a wrong answer is left, so if the others fail it must be that
    // one.
    int slot = match.world.random().range(0, kAnswerSlots);
    for (int tried = 1; tried < kAnswerSlots; ++tried) {
        if (slot != question.tacanOdgovor && !question.isUsedUp(slot)) break;
        slot = (slot + 1) % kAnswerSlots;
    }
    // From here on the slot counts as used up, so judgeAnswer ignores a tap on it.
    question.odgovori += Question::digit(slot);
    match.card.dismissAnswer(slot);
}

void throwTrap(const Match& match, Item trap) {
    match.bag.throwTrap(trap);
    match.bag.spend(trap);
    match.mascot.react(kClapClip, kClapSound);
}

}  // namespace

void useTurbo(Match& match) {
    match.tutorial.release();
    // The order matters: with turbo already on, the test ends before payForPowerUp can take
    // anything.
    if (match.question.speeed || !payForPowerUp(match, Item::Turbo)) return;
    match.question.speeed = true;
    match.mascot.throwTurbo();
    match.bag.spend(Item::Turbo);
    match.advance(Achievement::HelpsUsed);
    report(match, "turbo");
}

void useRemoveAnswer(Match& match) {
    match.tutorial.release();
    if (!hasWrongAnswerLeft(match.question) || !payForPowerUp(match, Item::Remove)) return;
    ++match.question.Removee;
    match.mascot.reactUnlessThrowing(kClapClip, kClapSound);
    // Removee is already raised, so this asks about the state after the present removal. The item
    // is spent in the bag only when no further removal is possible.
    if (!hasWrongAnswerLeft(match.question)) match.bag.spend(Item::Remove);
    RemoveQuestion(match);
    report(match, "remove");
}

void useSlow(Match& match) {
    match.tutorial.release();
    // A pending slow marked sloweeBot does not block the human's purchase; one of the human's own
    // does.
    const bool ownSlowIsPending = match.traps.slowee && !match.traps.sloweeBot;
    if (ownSlowIsPending || !payOrOpenShop(match, Item::Slow)) return;
    match.traps.slowee = true;
    // The pending slow is now the human's own, and a second would be paid for nothing.
    match.traps.sloweeBot = false;
    for (Racer& racer : match.racers) {
        if (racer.player() == kHuman) continue;
        racer.reverseSlow = false;
        racer.show(Effect::Slow);
    }
    throwTrap(match, Item::Slow);
    match.advance(Achievement::SlowsUsed);
    report(match, "slow");
}

void useStop(Match& match) {
    match.tutorial.release();
    if (match.traps.stopee || !payOrOpenShop(match, Item::Stop)) return;
    match.traps.stopee = true;
    // A stop shows on the best placed opponent alone, whereas a slow shows on all of them.
    match.racers.at(match.standings.bestOpponent()).show(Effect::Stop);
    throwTrap(match, Item::Stop);
    report(match, "stop");
}

void useShortcut(Match& match) {
    match.tutorial.release();
    if (!payOrOpenShop(match, Item::Shortcut)) return;
    match.advance(Achievement::ShortcutsTaken);
    takeOfferedShortcut(match);
    report(match, "shortcut");
}

}  // namespace pelvaro
