// The page that gives the game its date. What it takes must go into the saved clock and come back the same,
// to the minute.

#include <cstdlib>
#include <iostream>

#include "fuzz_game.h"
#include "progress/energy_clock.h"
#include "progress/game_clock.h"

using namespace pelvaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Driver& game = fuzzedGame("Menu");
    GameClock clock;
    const WebRequest reply{.done = true, .body = textOf(data, size)};
    if (!clock.takeDate(reply, game.world())) return 0;

    Preferences preferences;
    clock.store(preferences);
    const std::optional<DateTime> stored = GameClock::stored(preferences);
    if (stored != std::chrono::floor<std::chrono::minutes>(clock.currentDate)) {
        std::cerr << "The saved clock does not give back the date of " << reply.body << '\n';
        std::abort();
    }
    const int energy = energyForAbsence(kZeroDate, clock.currentDate);
    if (energy < 0 || energy > kFullEnergy) std::abort();
    clock.today();
    return 0;
}
