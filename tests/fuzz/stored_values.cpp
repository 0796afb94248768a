// The save file's values, under the keys that the game reads and a few that it does not, as the menu or the
// match finds them when it opens.

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_game.h"
#include "support/stored_keys.h"

using namespace pelvaro;

namespace {

constexpr int kMostValues = 24;
constexpr std::size_t kLongestText = 300;

void fill(Preferences& preferences, FuzzedDataProvider& input) {
    preferences.removeAll();
    for (int count = input.ConsumeIntegralInRange(0, kMostValues); count > 0 && input.remaining_bytes() > 0;
         --count) {
        const auto pick = input.ConsumeIntegralInRange<std::size_t>(0, kStoredKeys.size());
        const std::string key =
            pick < kStoredKeys.size() ? std::string(kStoredKeys[pick]) : input.ConsumeRandomLengthString(16);
        if (input.ConsumeBool()) {
            preferences.setInt(key, input.ConsumeIntegral<int>());
        } else {
            preferences.setString(key, input.ConsumeRandomLengthString(kLongestText));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const bool inMatch = input.ConsumeBool();
    Driver& game = fuzzedGame("Menu");
    fill(game.preferences(), input);
    game.world().loadScene(inMatch ? "Play" : "Menu");
    game.step(3);
    stopAtFaults(game);
    return 0;
}
