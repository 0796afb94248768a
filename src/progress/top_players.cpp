/*
 * Simulates a world ranking and draws it on a board. TopPlayers::update() reads the last position,
 * the last level and the leaders from the preferences, works out a new position, and stores it
 * with the level so that the next call can tell how many levels were gained. fillRankingBoard()
 * only reads that result from the shared progress, so update() has to run first.
 */
#include "progress/top_players.h"

#include <algorithm>

#include "content/joined_arabic.h"
#include "content/text_tables.h"
#include "platform/runtime.h"
#include "progress/venue.h"

namespace pelvaro {
namespace {

// At these levels the position is drawn anew.
struct Band {
    int level;
    int low;
    int high;
};

// Levels without a row, such as 23, keep the position that was counted down from the stored one.
// The first row also gives the range for a new player and the upper bound for a stored position.
constexpr std::array<Band, 39> kBands{{
    {1, 39543, 44286},  {2, 35543, 39286},  {3, 32543, 35286},  {4, 29543, 32286},  {5, 26543, 29286},
    {6, 24543, 26286},  {7, 22543, 24286},  {8, 21543, 22286},  {9, 20543, 21286},  {10, 18543, 20286},
    {11, 17543, 18286}, {12, 15743, 17586}, {13, 14643, 15786}, {14, 13443, 14686}, {15, 12443, 13486},
    {16, 11543, 12486}, {17, 10843, 11586}, {18, 10043, 10886}, {19, 9343, 10086},  {20, 8500, 9300},
    {21, 7700, 8500},   {22, 7000, 7700},   {24, 6300, 7000},   {26, 5700, 6300},   {29, 5143, 5700},
    {32, 4500, 5186},   {35, 3700, 4550},   {39, 3000, 3700},   {44, 2400, 3000},   {49, 1800, 2500},
    {54, 1400, 2000},   {60, 1150, 1500},   {66, 900, 1200},    {72, 750, 900},     {79, 600, 800},
    {87, 450, 650},     {93, 300, 500},     {97, 100, 340},     {100, 6, 150},
}};

constexpr std::string_view kLeadersKey = "prvi";
constexpr int kPlacesPerLevel = 300;
constexpr int kRowsAbovePlayer = 3;
constexpr int kLeadersAhead = 140;  // levels
// The highest level that storeFirstLeaders() can write for a player within kHighestLevel, so a
// list written there passes the check in storedLeaders().
constexpr int kHighestLeaderLevel = kHighestLevel + kLeadersAhead;
// Beyond these no stored position makes sense.
constexpr int kLowestPosition = -kMostOfACount;
constexpr int kHighestPosition = kBands[0].high;

struct Leader {
    std::string name;
    int level;
};

// Writes the list as "name^level" entries joined by "|". The first leader depends on the player:
// at level 10 that one is stored with 150.
std::vector<Leader> storeFirstLeaders(Preferences& preferences, int level) {
    std::vector<Leader> leaders{{"Quillon", level + kLeadersAhead},
                                {"Sorvela", 140},
                                {"Orlesh", 140},
                                {"Zenna", 140},
                                {"Tlaxemori", 139}};
    std::string text;
    for (const Leader& leader : leaders) {
        text += (text.empty() ? "" : "|") + leader.name + "^" + std::to_string(leader.level);
    }
    preferences.setString(kLeadersKey, text);
    return leaders;
}

std::vector<Leader> storedLeaders(World& world, int level) {
    std::vector<Leader> leaders;
    for (const std::string& entry : split(world.preferences().getString(kLeadersKey), "|")) {
        const std::vector<std::string> fields = split(entry, "^");
        // An entry that does not split into exactly two fields, or whose level is no number, is
        // dropped.
        const std::optional<int> leaderLevel = fields.size() == 2 ? parseInt(fields[1]) : std::nullopt;
        if (leaderLevel && *leaderLevel >= 0 && *leaderLevel <= kHighestLeaderLevel)
            leaders.push_back({fields[0], *leaderLevel});
    }
    // The caller reads five places without checking, so any other count replaces the whole list,
    // including the entries that could be read.
    if (leaders.size() == 5) return leaders;
    world.log().warning("Repaired the stored " + inQuotes(kLeadersKey));
    return storeFirstLeaders(world.preferences(), level);
}

int nextPosition(int position, int level, int levelsGained, Random& random) {
    // Without a new level the position drops by a random step from 0 to 20; with two new levels it
    // drops by 600.
    position -= levelsGained == 0 ? random.range(0, 20) : kPlacesPerLevel * levelsGained;
    // A row for this level overrides the subtraction above, even when no level was gained: level
    // 20 draws between 8500 and 9300 whatever the old position was.
    const auto* band = std::ranges::find(kBands, level, &Band::level);
    return band == kBands.end() ? position : random.range(band->low, band->high);
}

std::string inBrackets(int level) { return "[" + std::to_string(level) + "]"; }

}  // namespace

void TopPlayers::update(World& world, int level) {
    Preferences& preferences = world.preferences();
    std::vector<Leader> leaders;
    int levelsGained = 0;
    if (preferences.has("imenaUzmi")) {
        // Has to be read before "lastlevel" is overwritten below, or the gain would come out as 0.
        levelsGained = level - storedWithin(preferences, "lastlevel", 1, kHighestLevel, world.log());
        const int position =
            storedWithin(preferences, "pozicija", kLowestPosition, kHighestPosition, world.log());
        pozicija = nextPosition(position, level, levelsGained, world.random());
        leaders = storedLeaders(world, level);
        // The highest level comes first, and leaders with equal levels keep their stored order.
        std::ranges::stable_sort(leaders, std::greater(), &Leader::level);
    } else {
        // Without the "imenaUzmi" mark the position comes from the level 1 row, whatever the
        // player's level is.
        pozicija = world.random().range(kBands[0].low, kBands[0].high);
        leaders = storeFirstLeaders(preferences, level);
        preferences.setInt("imenaUzmi", 1);
    }
    preferences.setInt("pozicija", pozicija);
    preferences.setInt("lastlevel", level);

    for (std::size_t place = 0; place < firstNames.size(); ++place) {
        firstNames[place] = leaders[place].name;
        // Leaders rise by half the player's gain, rounded towards zero: a gain of 3 adds 1. The
        // rise is not written back to the stored list.
        firstList[place] = leaders[place].level + levelsGained / 2;
    }
}

void fillRankingBoard(const Venue& venue, std::string_view suffix) {
    TopPlayers& top = venue.progress.topPlayers;
    const int level = venue.player.level;
    top.namesList = retunrNamesTexts(venue.world);

    std::vector<std::string> names = top.namesList;
    // The player goes in after three neighbours and so lands in row "P4". The list must hold at
    // least three names for this insertion.
    names.insert(names.begin() + kRowsAbovePlayer, inDrawingOrder(venue.player.name));
    // The player's own row always tells the player's place, first at best; rows above first place are faded
    // out, and still found the next time.
    const int firstPosition = std::max(top.pozicija, 1) - kRowsAbovePlayer;
    for (int row = 0; row < std::ssize(names); ++row) {
        const std::string path = "P" + std::to_string(row + 1) + std::string(suffix);
        const int position = firstPosition + row;
        venue.find(path)->opacity = position >= 1 ? 1 : 0;
        venue.showText(path + "/Poz", std::to_string(position) + ".");
        venue.showText(path + "/name", names[row]);
        venue.showText(path + "/level", inBrackets(level));
    }

    constexpr std::array kLeaderRows{"Lusa", "Dufo", "Orvin"};
    for (std::size_t place = 0; place < kLeaderRows.size(); ++place) {
        const std::string row = kLeaderRows[place];
        const int own = top.firstList[place];
        venue.showText(row + std::string(suffix), top.firstNames[place]);
        // Keeps a leader ahead of a player who has caught up: a leader at 140 shows 142 to a
        // player at 90, and 152 to a player at 150. The catching up stops at 100 levels.
        venue.showText(row + "Level" + std::string(suffix),
                       inBrackets(own + std::clamp(level - own, 0, 100) + 2));
    }
}

}  // namespace pelvaro
