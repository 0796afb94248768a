#pragma once

#include <array>

#include "platform/scene/sequence.h"
#include "turns/racer.h"

namespace pelvaro {

class Script;

// The players' places in the race, and the column of markers that shows them.
struct Standings {
    std::array<int, kPlayers> order{0, 1, 2, 3};  // the leader first
    bool waitForSort = false;

    int leader() const { return order[0]; }
    int bestOpponent() const { return order[0] == kHuman ? order[1] : order[0]; }
};

// Ranks the players by route position, one animated exchange at a time. Equals keep their places.
void startSorting(Script& script, Standings& standings, const Racers& racers);

}  // namespace pelvaro
