#pragma once

#include <array>
#include <string>
#include <vector>

namespace pelvaro {

class Language;
class World;

using GameTextTable = std::array<std::string, 28>;
using MenuTextTable = std::array<std::string, 36>;

// The interface texts of the match and of the menu. One that the language lacks is given in English.
GameTextTable retunrGameTexts(World& world, const Language& language);
MenuTextTable retunrMenuTexts(World& world, const Language& language);

// Different names, as far as the list allows: three for the opponents, and five for the ranking board.
std::vector<std::string> retunr3Names(World& world);
std::vector<std::string> retunrNamesTexts(World& world);

}  // namespace pelvaro
