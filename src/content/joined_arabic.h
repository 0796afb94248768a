#pragma once

#include <string>
#include <string_view>

namespace pelvaro {

// One line with its Arabic in joined presentation forms and without vowel marks, in the order in which it is
// drawn from the left. `rightToLeft` sets the direction of the line; without it, the line takes that of its
// first letter. Throws std::runtime_error if the directions cannot be found.
std::u32string inVisualOrder(std::u32string_view line, bool rightToLeft);

// Text meshes draw from left to right. This turns a text that the player wrote, such as a name, into the
// order in which it is drawn, joined; a text without Arabic comes back as it is.
std::string inDrawingOrder(std::string_view text);
// Whether the first letter of the text is written from right to left, and so the text is read from the right.
bool readsRightToLeft(std::string_view text);

}  // namespace pelvaro
