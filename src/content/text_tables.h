#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/interface_texts.h"

namespace pelvaro {

class Language;
class World;

inline constexpr std::string_view kNameListResource = "XMLs/NameList";  // the computer players' names

using GameTextTable = std::array<std::string, 28>;
using MenuTextTable = std::array<std::string, 36>;

// The match's table has the file's texts before the options, then those from the race title on.
inline constexpr std::size_t kGameTableSkips =
    placeOf(InterfaceText::RaceTitle) - placeOf(InterfaceText::Options);

// Where the match's table has a text.
consteval std::size_t inGameTable(InterfaceText text) {
    const std::size_t place = placeOf(text);
    if (place < placeOf(InterfaceText::Options)) return place;
    if (place >= placeOf(InterfaceText::RaceTitle) &&
        place - kGameTableSkips < std::tuple_size_v<GameTextTable>)
        return place - kGameTableSkips;
    throw std::logic_error("the match has no such text");
}

// Where the menu's table has a text: from the inventory to "completed" as the file has them, then one that is
// counted from the end, the rate text, and the last two.
consteval std::size_t inMenuTable(InterfaceText text) {
    if (text >= InterfaceText::Inventory && text <= InterfaceText::Completed)
        return placeOf(text) - placeOf(InterfaceText::Inventory);
    if (text == InterfaceText::Rate) return 33;
    if (text == InterfaceText::LogInHint) return 34;
    if (text == InterfaceText::MoreGames) return 35;
    throw std::logic_error("the menu has no such text");
}

// The interface texts of the match and of the menu. One that the language lacks is given in English.
GameTextTable retunrGameTexts(World& world, const Language& language);
MenuTextTable retunrMenuTexts(World& world, const Language& language);

// Different names, as far as the list allows: three for the opponents, and five for the ranking board.
std::vector<std::string> retunr3Names(World& world);
std::vector<std::string> retunrNamesTexts(World& world);

}  // namespace pelvaro
