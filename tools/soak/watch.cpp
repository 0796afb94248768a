/*
 * Checks the game after a frame and throws a Breach at the first rule that does not hold: no fault
 * logged, profile values within bounds, and moves that the ledger accepts.
 */
#include "soak/watch.h"

#include "game/game_state.h"
#include "progress/items.h"

namespace pelvaro {
namespace {

void require(bool holds, const std::string& breach) {
    if (!holds) throw Breach(breach);
}

}  // namespace

void Watch::check() {
    ++frames_;
    const std::vector<std::string>& faults = driver_.faults();
    // The message is built even when the rule holds, so front() must be kept from an empty list.
    require(faults.empty(), faults.empty() ? "" : "a fault: " + faults.front());
    checkProfile();
    checkMoves();
}

// The profile is loaded with the menu; before that, and after a restart, it is a blank one.
void Watch::checkProfile() {
    if (driver_.scene() != "Menu" && driver_.scene() != "Play") return;
    const PlayerInfo& player = driver_.game().state().progress.player;
    const int energy = player.energy;
    require(energy >= 0 && energy <= kFullEnergy, "the energy is " + std::to_string(energy));
    require(player.coins >= 0, "the coins are " + std::to_string(player.coins));
    for (const ItemKind& kind : kItemKinds) {
        const int count = player.*kind.count;
        require(count >= 0, std::string(kind.shopButton) + " counts " + std::to_string(count));
    }
}

void Watch::checkMoves() {
    const std::optional<RaceReport> race = reportRace(driver_.world());
    // Entering and leaving both clear the ledger, so no move carries over; only entering counts a
    // match.
    if (race.has_value() != inMatch_) {
        inMatch_ = race.has_value();
        if (inMatch_) ++matches_;
        ledger_.forget();
    }
    if (!race) return;
    if (const std::optional<std::string> fault = ledger_.follow(*race)) throw Breach(*fault);
}

}  // namespace pelvaro
