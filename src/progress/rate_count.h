#pragma once

// Launches and returns from the background are counted, and every fifth asks for a rating, until one is
// given.
namespace pelvaro {

class Preferences;
class World;
struct PlayerInfo;

// At launch: writes the counter if it is missing.
void prepareRateCount(Preferences& preferences);

// The match only counts.
void countForRating(World& world);
// The menu counts, and learns whether to ask now. If so, the count begins anew.
bool countAndAskForRating(World& world, const PlayerInfo& player);

// Ends the counting for good, and opens the game's page in the store.
void rateTheGame(World& world);

}  // namespace pelvaro
