#pragma once

#include <string>
#include <string_view>

namespace pelvaro {

// The game keeps its Arabic in the joined forms in which it draws it. A text that leaves the game, such as a
// shared question, gets the plain letters back, so that it can be searched and shaped anew where it lands.
std::string withPlainLetters(std::string_view text);

}  // namespace pelvaro
