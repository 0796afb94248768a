/*
 * Plays the opening of a match as one sequence that waits for each stage in turn: the players
 * arrive, the loading curtain goes, and the countdown runs. Only then does it ask the first
 * question and wake the mascot. It holds a reference to the match throughout, so the match must
 * outlive it.
 */
#include "turns/match_intro.h"

#include <array>

#include "content/joined_arabic.h"
#include "content/text_tables.h"
#include "platform/runtime.h"
#include "progress/loading_indicator.h"
#include "turns/match.h"
#include "turns/question_round.h"

namespace pelvaro {
namespace {

constexpr std::array<const char*, kPlayers> kArrivalSounds{"Igracprvi", "Igracdrugi", "Igractreci",
                                                           "Igraccetvrti"};

void nameThePlayers(Match& match) {
    match.human().nameLabel()->text().text = inDrawingOrder(match.player.name);
    match.human().nameLabel()->renderer().enabled = true;
    int player = kHuman;
    // The human is player 0, so the drawn names go to players 1 to 3 in order.
    for (const std::string& name : retunr3Names(match.world)) {
        match.racers.at(++player).nameLabel()->text().text = name;
    }
}

Sequence bringInPlayers(Match& match) {
    for (const Racer& racer : match.racers) {
        const int player = racer.player();
        racer.marker()->animation().play("Igrac" + std::to_string(player + 1) + " doso");
        match.playSound(kArrivalSounds.at(player));
        // Three random gaps and a fixed 2 seconds after the last player make this stage last about
        // 3.2 to 6.5 seconds.
        const float pause = player + 1 < kPlayers ? match.world.random().range(0.4F, 1.5F) : 2;
        co_await seconds(pause);
    }
}

Sequence openCurtain(Match& match) {
    Animation& loading = match.animation("Loading");
    loading.stop();
    hideLoading(match.world);
    while (loading.isPlaying()) co_await nextFrame();
    co_await seconds(0.5);
}

Sequence countToGo(Match& match) {
    const ObjectRef number = match.find("startNumber");
    const auto show = [&](const char* text) {
        number->text().text = text;
        number->renderer().enabled = true;
        // Stopped first, so that each text starts the clip from its beginning even if the last run
        // is not over.
        number->animation().stop();
        number->animation().play();
    };
    match.playSound("countDown");
    show("3");
    co_await seconds(1);
    show("2");
    co_await seconds(1);
    show("1");
    match.animation("zastava drska").play();
    co_await seconds(1);
    show("Go");
    match.playSound("startFlag");
    co_await seconds(0.7);
    match.animation("raceTekst").play();
    co_await seconds(1.2);
    // Counted from the "3", "Go" shows at 3 seconds, the race text starts at 3.7 and the number
    // goes at 4.9.
    number->renderer().enabled = false;
}

Sequence WaitForPlayersCoroutine(Match& match) {
    nameThePlayers(match);
    match.bag.comeIn();
    match.mascot.react("Karakter ceka igrace", "KarakterCekaIgrace");
    co_await bringInPlayers(match);
    co_await openCurtain(match);
    co_await countToGo(match);
    askQuestion(match);
    // Comes last because the sequence would otherwise replace the waiting clip with its own idle
    // one during the intro. It begins by clearing the answer and question cues, so those set
    // before it runs are lost.
    match.mascot.wake();
}

}  // namespace

void startIntro(Match& match) {
    match.controller.start("WaitForPlayersCoroutine", WaitForPlayersCoroutine(match));
}

}  // namespace pelvaro
