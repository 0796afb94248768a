#include "progress/rate_count.h"

#include "content/player_info.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr std::string_view kRatedKey = "rate";
constexpr std::string_view kCountKey = "rateNum";
constexpr int kCountsBeforeAsking = 5;
constexpr std::string_view kFirstRun = "1";  // a text, so that the first count reads no number and gives 1

// The first run's text is the game's own, not a damaged value: it counts as none without a warning.
int storedCount(World& world) {
    Preferences& preferences = world.preferences();
    const auto stored = preferences.values().find(kCountKey);
    if (stored != preferences.values().end() && stored->second == PreferenceValue(std::string(kFirstRun)))
        return 0;
    return storedWithin(preferences, kCountKey, 0, kMostOfACount, world.log());
}

}  // namespace

void prepareRateCount(Preferences& preferences) {
    if (!preferences.has(kCountKey)) preferences.setString(kCountKey, std::string(kFirstRun));
}

void countForRating(World& world) {
    Preferences& preferences = world.preferences();
    if (preferences.has(kRatedKey)) return;
    const int count = storedCount(world) + 1;
    preferences.setInt(kCountKey, count);
    world.log().info("RAteNMUER:" + std::to_string(count));
}

bool countAndAskForRating(World& world, const PlayerInfo& player) {
    Preferences& preferences = world.preferences();
    if (preferences.has(kRatedKey)) return false;
    countForRating(world);
    if (preferences.getInt(kCountKey) < kCountsBeforeAsking || player.removeAdds) return false;
    preferences.setInt(kCountKey, 0);
    return true;
}

void rateTheGame(World& world) {
    world.preferences().setInt(kRatedKey, 1);
    world.host().browser.open(world.host().settings.storeLink);
}

}  // namespace pelvaro
