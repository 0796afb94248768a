#include "content/player_info.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/base/random.h"
#include "platform/host/preferences.h"

namespace pelvaro {
namespace {

struct StoredCount {
    std::string_view key;
    ProfileCount field;
};

constexpr std::array<StoredCount, 14> kCounts{{
    {"expiriance", &PlayerInfo::expiriance},
    {"level", &PlayerInfo::level},
    {"totalExpiriance", &PlayerInfo::totalExpiriance},
    {"gamesWon", &PlayerInfo::gamesWon},
    {"answeredQuestions", &PlayerInfo::answeredQuestions},
    {"slowDowns", &PlayerInfo::slowDowns},
    {"stops", &PlayerInfo::stops},
    {"speedUps", &PlayerInfo::speedUps},
    {"removeQuestion", &PlayerInfo::removeQuestion},
    {"tokens", &PlayerInfo::tokens},
    {"shortcuts", &PlayerInfo::shortcuts},
    {"energy", &PlayerInfo::energy},
    {"prevLevelExp", &PlayerInfo::prevLevelExp},
    {"coins", &PlayerInfo::coins},
}};

constexpr std::string_view kProfileExists = "PlayerInfo";

PlayerInfo loadProfile(const Preferences& preferences) {
    PlayerInfo player;
    for (const auto& [key, field] : kCounts) player.*field = preferences.getInt(key);
    player.name = preferences.getString("name");
    player.fBookId = preferences.getString("fBookId");
    player.unlimitedEnergy = preferences.getInt("unlimitedEnergy") == 1;
    player.removeAdds = preferences.getInt("removeAdds") == 1;
    return player;
}

PlayerInfo createProfile(Preferences& preferences, Random& random) {
    PlayerInfo player{.tokens = 5,
                      .energy = kFullEnergy,
                      .name = "User" + std::to_string(random.range(50000, 90000)),
                      .coins = 1000};
    for (const auto& [key, field] : kCounts) preferences.setInt(key, player.*field);
    preferences.setString("name", player.name);
    preferences.setString("fBookId", player.fBookId);
    preferences.setInt("unlimitedEnergy", 0);
    preferences.setInt("removeAdds", 0);
    preferences.setString(kProfileExists, "0");
    return player;
}

}  // namespace

void storeProfile(Preferences& preferences, const PlayerInfo& player,
                  std::initializer_list<ProfileCount> fields) {
    for (const ProfileCount field : fields) {
        preferences.setInt(std::ranges::find(kCounts, field, &StoredCount::field)->key, player.*field);
    }
}

bool loadOrCreateProfile(PlayerInfo& player, Preferences& preferences, Random& random) {
    const bool isNew = !preferences.has(kProfileExists);
    player = isNew ? createProfile(preferences, random) : loadProfile(preferences);
    return isNew;
}

}  // namespace pelvaro
