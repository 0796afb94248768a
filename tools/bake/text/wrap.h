#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "bake/text/languages.h"

namespace pelvaro {
class Language;
}

namespace bake {

// The space that a text has on screen, as the game wraps it: a line stays shorter than `width`.
struct Room {
    std::size_t width = 0;
    std::size_t lines = 1;
};

// The game's own idea of the language: which fonts it takes and how it wraps.
pelvaro::Language inTheGame(const Language& language);

// The text as the game's word wrap breaks it.
std::string wrapped(std::string_view text, std::size_t width, const Language& language);
// How many lines the game's word wrap makes of a text.
std::size_t wrappedLines(std::string_view text, std::size_t width, const Language& language);
// Whether the game's word wrap leaves a line of marks alone, such as a "！" that no longer fit on the line
// before: Chinese and Japanese break anywhere.
bool leavesMarkAlone(std::string_view text, std::size_t width, const Language& language);

// The words of a text that fits on one line bound together by no-break spaces, so that the wrap keeps them on
// one; a longer text as it is.
std::string keptOnOneLine(std::string_view text, std::size_t width, const Language& language);

// Each word of one letter bound to the next by a no-break space, where the game's wrap breaks lines, so that
// no line ends with one.
std::string withOneLetterWordsBound(std::string_view text);

}  // namespace bake
