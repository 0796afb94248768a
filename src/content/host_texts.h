#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "content/language.h"

namespace pelvaro {

// What the desktop says of itself, in the player's language: the baker writes one text for each, in this
// order, into the resource kHostTexts of every language.
enum class HostText { Greeting, Copied, NotCopied, NoOffers, NoWebPage, NoBrowser, TypeYourName };

inline constexpr std::array<std::string_view, 7> kHostTextKeys{
    "greeting", "copied", "not-copied", "no-offers", "no-web-page", "no-browser", "type-your-name"};
static_assert(kHostTextKeys.size() == static_cast<std::size_t>(HostText::TypeYourName) + 1);
inline constexpr std::string_view kHostTexts = "Host texts";
// Where the greeting names the player. It has no direction of its own, so it stays where it is when the
// baker arranges Arabic.
inline constexpr char kNamePlace = '@';

// A toast has two lines, each shorter than this many characters.
inline int toastWidth(const Language& language) {
    constexpr int kWidth = 46;
    constexpr int kWideWidth = 24;  // in the wide glyphs of Chinese, Japanese and Korean
    return language.hasWideGlyphs() ? kWideWidth : kWidth;
}

}  // namespace pelvaro
