#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pelvaro {

class World;
struct Venue;

// The world ranking, which is simulated: a position that improves with the player's level, and five leaders
// who always stay ahead.
struct TopPlayers {
    int pozicija = 0;  // the player's position
    std::array<std::string, 5> firstNames;
    std::array<int, 5> firstList{};      // their levels
    std::vector<std::string> namesList;  // the player's five neighbours on the board

    // Once for each visit of the menu. It stores the position, and the level that it was worked out for.
    void update(World& world, int level);
};

// Draws new neighbours, and fills the rows "P1" to "P6" and the three leaders' rows. The objects of the end
// card's board have the suffix "2".
void fillRankingBoard(const Venue& venue, std::string_view suffix = "");

}  // namespace pelvaro
