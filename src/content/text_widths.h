#pragma once

#include "content/language.h"

namespace pelvaro {

// How many characters a line has room for, where the game wraps a text. The baker holds every translation
// against the same figures.
inline constexpr int kNarrowWidth = 8;  // in the wide glyphs of Chinese, Japanese and Korean
// A help tip, an achievement's tip, the energy offer, the match's rating question and the hint to log in.
inline constexpr int kShortWidth = 13;
inline constexpr int kPromptWidth = 17;  // what a panel asks for, such as a gift to be picked
inline constexpr int kHintWidth = 20;    // the tutorial's hints and the slot machine's price
inline constexpr int kGoalWidth = 22;    // of an achievement
inline constexpr int kAnswerWidth = 26;

inline constexpr int kLevelWidth = 9;  // of the profile's level label, "Level: 4"

// Of a text that has room for `usual` characters in an alphabet: Chinese and Japanese take kNarrowWidth of
// their glyphs, and so does Korean unless the text's place is wide enough for its rounder ones.
inline int narrowed(const Language& language, int usual, bool evenInKorean = true) {
    const bool narrow = evenInKorean ? language.hasWideGlyphs() : language.breaksAnywhere();
    return narrow ? kNarrowWidth : usual;
}

// Of a help text.
inline int helpWidth(const Language& language) { return narrowed(language, kShortWidth, false); }

// Of the rate text in the menu. The baker holds it to the match's narrower kShortWidth, so it takes no more
// lines here.
inline int menuRateWidth(const Language& language) { return language.hasWideGlyphs() ? 15 : 25; }

// Of a question on its card. Korean breaks between words, but its syllables are as wide as Chinese
// characters: at the alphabets' width its questions stood on one line that the card shrank to fit.
inline int questionWidth(const Language& language) {
    if (language.hasWideGlyphs()) return 12;
    return language.izabraniJezik() == "_ru" ? 20 : 23;
}

}  // namespace pelvaro
