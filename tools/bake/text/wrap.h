#pragma once

#include <cstddef>
#include <string_view>

#include "bake/text/languages.h"

namespace bake {

// The space that a text has on screen. As in the game's word wrap, a line stays shorter than `width`.
struct Room {
    std::size_t width = 0;
    std::size_t lines = 1;
};

// Whether the game wraps this language after any character, rather than between words.
bool breaksAnywhere(const Language& language);

// How many lines the game's word wrap makes of a text.
std::size_t wrappedLines(std::string_view text, std::size_t width, const Language& language);

}  // namespace bake
