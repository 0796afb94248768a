#pragma once

#include <string>
#include <string_view>

namespace bake {

// Prepares Arabic for the game, which never shapes text: it only reverses each line, keeping runs of digits
// in order. The result is in joined presentation forms and in reading order, without vowel marks. Brackets
// are mirrored and Latin words turned around, so that both come out right after the reversal.
std::string joinArabic(std::string_view utf8);

}  // namespace bake
