#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What the player can share.
namespace pelvaro {

class Random;

inline constexpr const char* kShareTitle = "Pelvaro 3D";
inline constexpr const char* kPromotionalText =
    "If you liked out previous version,  YOU WILL LOVE 3D version EVEN MORE! Our well-known Pelvaro game "
    "that "
    "has achieved great worldwide success and reached the top of the iTunes app charts all over the world is "
    "available now in the 3D version! Try it out!";

// A name that a social network gives, without coin marks, which the game would draw as coins, and cut to
// `longest` characters. None if it is empty, not UTF-8 throughout, or holds a control character: the player
// would see rubbish where the name was.
std::optional<std::string> readableName(std::string_view name, std::size_t longest = std::string::npos);

// The question, then its answers under the letters A to D, the right one at a random place.
std::string SharedQuestionText(const std::array<std::string, 7>& pitanje, Random& random);

}  // namespace pelvaro
