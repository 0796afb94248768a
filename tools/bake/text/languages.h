#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bake {

struct Language {
    std::string_view code;    // the game's language code without its underscore
    std::string_view locale;  // the same language in CLDR

    bool isEnglish() const { return code == "en"; }
    // As the game names it.
    std::string gameCode() const { return "_" + std::string(code); }
    // The asset of this language with the given file name, which has no extension.
    std::string asset(std::string_view name) const;
    // A text with the language's rules of where a line may break: Polish ends no line with a word of one
    // letter. The wrap that measures a text must see it so.
    std::string typeset(std::string_view text) const;
    // A text in the form in which the game draws it.
    std::string bakeText(std::string_view text) const;
};

// One for each folder of texts. English comes first.
inline constexpr std::array<Language, 15> kLanguages{{
    {"en", "en"},
    {"de", "de"},
    {"fr", "fr"},
    {"es", "es"},
    {"it", "it"},
    {"pt", "pt"},
    {"swe", "sv"},
    {"po", "pl"},
    {"srb", "sr-Latn"},
    {"tur", "tr"},
    {"ru", "ru"},
    {"ar", "ar"},
    {"zh", "zh"},
    {"jp", "ja"},
    {"ko", "ko"},
}};

}  // namespace bake
