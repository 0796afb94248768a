#include "progress/rate_count.h"

#include "content/player_info.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr std::string_view kRatedKey = "rate";
constexpr std::string_view kCountKey = "rateNum";
constexpr int kCountsBeforeAsking = 5;

}  // namespace

void prepareRateCount(Preferences& preferences) {
    // A text reads as 0, so the first count gives 1.
    if (!preferences.has(kCountKey)) preferences.setString(kCountKey, "1");
}

void countForRating(World& world) {
    Preferences& preferences = world.preferences();
    if (preferences.has(kRatedKey)) return;
    const int count = storedWithin(preferences, kCountKey, 0, kMostOfACount, world.log()) + 1;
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
