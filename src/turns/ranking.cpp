/*
 * Bubble-sorts the standings by route position, playing each exchange on the two players' markers
 * before the next comparison. The sequence keeps references to the standings and the racers, so
 * both must outlive it.
 */
#include "turns/ranking.h"

#include <string>
#include <utility>

#include "platform/runtime.h"

namespace pelvaro {
namespace {

// The marker of `rising` takes this place, counted from 1, from that of `falling`.
Sequence SwapPosition(const Racer& rising, const Racer& falling, int place) {
    // `place` is also the riser's old index, counted from 0: with 3, the riser plays "4 ide gore"
    // and the other "3 ide dole".
    rising.marker()->animation().play(std::to_string(place + 1) + " ide gore");
    falling.marker()->animation().play(std::to_string(place) + " ide dole");
    while (falling.marker()->animation().isPlaying()) co_await nextFrame();
    co_await nextFrame();
}

Sequence SortPlayers(Standings& standings, const Racers& racers) {
    auto& order = standings.order;
    for (int sorted = 0; sorted < kPlayers - 1; ++sorted) {
        // Works up from the last place, so each pass brings the best of the rest to index
        // `sorted`.
        for (int place = kPlayers - 1; place > sorted; --place) {
            const int behind = order.at(place);
            const int ahead = order.at(place - 1);
            if (GetCurrentPoints(racers, behind) <= GetCurrentPoints(racers, ahead)) continue;
            std::swap(order.at(place), order.at(place - 1));
            co_await SwapPosition(racers.at(behind), racers.at(ahead), place);
        }
    }
    co_await nextFrame();
    standings.waitForSort = false;
}

}  // namespace

void startSorting(Script& script, Standings& standings, const Racers& racers) {
    // Raised before the sequence starts, so that nobody who waits on it can slip past.
    standings.waitForSort = true;
    script.start("SortPlayers", SortPlayers(standings, racers));
}

}  // namespace pelvaro
