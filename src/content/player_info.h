#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pelvaro {

class Log;
class Preferences;
class Random;

inline constexpr int kFullEnergy = 25;
// Far beyond what play reaches, and far enough below the largest int that the rules' sums stay exact. A
// stored value beyond them is repaired as the profile is loaded.
inline constexpr int kHighestLevel = 10'000;
inline constexpr int kMostOfACount = 100'000'000;
inline constexpr int kEnergyNotLoaded = -1;

// The player's profile. Each field is stored under its own name, by whoever changes it.
struct PlayerInfo {
    int expiriance = 0;  // experience within the current level
    int level = 1;
    int totalExpiriance = 0;
    int gamesWon = 0;
    int answeredQuestions = 0;
    int slowDowns = 0;
    int stops = 0;
    int speedUps = 0;
    int removeQuestion = 0;  // helps that remove a wrong answer
    int tokens = 0;
    int shortcuts = 0;
    int energy = kEnergyNotLoaded;
    std::string name;
    std::string fBookId;   // the social network's account id
    int prevLevelExp = 0;  // what the last level needed. Never stored anew, so it lasts for one match
    int coins = 0;
    bool unlimitedEnergy = false;
    bool removeAdds = false;

    // Coins earned stop at the ceiling of counts, where later sums cannot wrap the balance round.
    void earnCoins(int amount) {
        coins = static_cast<int>(std::min<std::int64_t>(std::int64_t{coins} + amount, kMostOfACount));
    }
};

using ProfileCount = int PlayerInfo::*;

// The key under which the field is stored.
std::string_view profileKey(ProfileCount field);
// Stores these fields under their keys, without saving the store.
void storeProfile(Preferences& preferences, const PlayerInfo& player,
                  std::initializer_list<ProfileCount> fields);

// Replaces the profile by the stored one, or makes and stores a new one. Returns whether it is new.
bool loadOrCreateProfile(PlayerInfo& player, Preferences& preferences, Random& random, const Log& log);

}  // namespace pelvaro
