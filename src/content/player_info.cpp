/*
 * Loads, creates and stores the player's profile in the preferences. The table kCounts ties each
 * whole-number field to its key and range, and loading, creating and storing all go through it,
 * while the name, the account id and the two flags are handled separately. loadOrCreateProfile
 * decides by the key kProfileExists which way to go.
 */
#include "content/player_info.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/host/preferences.h"

namespace pelvaro {
namespace {

struct StoredCount {
    std::string_view key;
    ProfileCount field;
    int lowest = 0;
    int highest = kMostOfACount;
};

// A count without a row here is neither loaded nor written for a new profile, and profileKey
// throws for it. Energy starts at 0, which leaves kEnergyNotLoaded outside its range.
constexpr std::array<StoredCount, 14> kCounts{{
    {"expiriance", &PlayerInfo::expiriance},
    {"level", &PlayerInfo::level, 1, kHighestLevel},
    {"totalExpiriance", &PlayerInfo::totalExpiriance},
    {"gamesWon", &PlayerInfo::gamesWon},
    {"answeredQuestions", &PlayerInfo::answeredQuestions},
    {"slowDowns", &PlayerInfo::slowDowns},
    {"stops", &PlayerInfo::stops},
    {"speedUps", &PlayerInfo::speedUps},
    {"removeQuestion", &PlayerInfo::removeQuestion},
    {"tokens", &PlayerInfo::tokens},
    {"shortcuts", &PlayerInfo::shortcuts},
    {"energy", &PlayerInfo::energy, 0, kFullEnergy},
    {"prevLevelExp", &PlayerInfo::prevLevelExp},
    {"coins", &PlayerInfo::coins},
}};

constexpr std::string_view kProfileExists = "PlayerInfo";

PlayerInfo loadProfile(Preferences& preferences, const Log& log) {
    PlayerInfo player;
    for (const auto& [key, field, lowest, highest] : kCounts) {
        player.*field = storedWithin(preferences, key, lowest, highest, log);
    }
    player.name = preferences.getString("name");
    player.fBookId = preferences.getString("fBookId");
    // Only a stored 1 sets the flag; every other number reads as false.
    player.unlimitedEnergy = preferences.getInt("unlimitedEnergy") == 1;
    player.removeAdds = preferences.getInt("removeAdds") == 1;
    return player;
}

PlayerInfo createProfile(Preferences& preferences, Random& random) {
    // Fields not named here keep the defaults of PlayerInfo, such as level 1.
    PlayerInfo player{.tokens = 5,
                      .energy = kFullEnergy,
                      .name = "User" + std::to_string(random.range(50000, 90000)),
                      .coins = 1000};
    for (const StoredCount& count : kCounts) preferences.setInt(count.key, player.*count.field);
    preferences.setString("name", player.name);
    preferences.setString("fBookId", player.fBookId);
    preferences.setInt("unlimitedEnergy", 0);
    preferences.setInt("removeAdds", 0);
    // Only the presence of this key is asked for, not its value. It comes after the fields whose
    // existence it stands for.
    preferences.setString(kProfileExists, "0");
    return player;
}

}  // namespace

std::string_view profileKey(ProfileCount field) {
    const auto found = std::ranges::find(kCounts, field, &StoredCount::field);
    if (found == kCounts.end()) throw std::logic_error("a field of the profile that is stored elsewhere");
    return found->key;
}

void storeProfile(Preferences& preferences, const PlayerInfo& player,
                  std::initializer_list<ProfileCount> fields) {
    // Should a field have no key, those before it in the list are already set when profileKey
    // throws.
    for (const ProfileCount field : fields) preferences.setInt(profileKey(field), player.*field);
}

bool loadOrCreateProfile(PlayerInfo& player, Preferences& preferences, Random& random, const Log& log) {
    // Has to be asked first, as createProfile writes this very key.
    const bool isNew = !preferences.has(kProfileExists);
    player = isNew ? createProfile(preferences, random) : loadProfile(preferences, log);
    return isNew;
}

}  // namespace pelvaro
