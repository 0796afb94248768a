#pragma once

#include <array>
#include <string_view>

namespace pelvaro {

// What the desktop says of itself, in the player's language: the baker writes one text for each, in this
// order, into the resource kHostTexts of every language.
enum class HostText { Greeting, Copied, NotCopied, NoOffers, NoWebPage, NoBrowser, TypeYourName };

inline constexpr std::array<std::string_view, 7> kHostTextKeys{
    "greeting", "copied", "not-copied", "no-offers", "no-web-page", "no-browser", "type-your-name"};
inline constexpr std::string_view kHostTexts = "Host texts";
// Where the greeting names the player. It has no direction of its own, so it stays where it is when the
// baker arranges Arabic.
inline constexpr std::string_view kNamePlace = "@";

// A toast has two lines, of at most these many characters.
inline constexpr int kToastWidth = 46;
inline constexpr int kWideToastWidth = 24;  // in the wide glyphs of Chinese, Japanese and Korean

}  // namespace pelvaro
