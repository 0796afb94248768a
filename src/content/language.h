#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace pelvaro {

// In the order of the menu's arrows. "_en2" is English under another flag.
inline constexpr std::array<std::string_view, 16> kLanguageCodes{"_ar", "_zh",  "_ko", "_it", "_pt", "_es",
                                                                 "_en", "_en2", "_de", "_fr", "_ru", "_swe",
                                                                 "_jp", "_srb", "_po", "_tur"};
inline constexpr std::string_view kEnglish = "_en";
// The preference that keeps the chosen code.
inline constexpr std::string_view kLanguageKey = "IzabraniJezik";

// The place of a code in kLanguageCodes, or the size of that table for one that is not in it.
int languageIndex(std::string_view code);

// The language that the player has chosen, and what it asks of fonts and line widths.
class Language {
public:
    // The chosen language's code.
    const std::string& izabraniJezik() const { return izabraniJezik_; }
    void choose(std::string_view code);
    bool isKnown() const;

    // The code of its resources. An unknown language reads as English.
    std::string_view folderCode() const;

    bool isRightToLeft() const { return izabraniJezik_ == "_ar"; }
    // Japanese and Chinese, which have no blanks between words.
    bool breaksAnywhere() const { return izabraniJezik_ == "_jp" || izabraniJezik_ == "_zh"; }
    // Those two and Korean.
    bool hasWideGlyphs() const { return breaksAnywhere() || izabraniJezik_ == "_ko"; }
    // Those three, Russian and Arabic.
    bool usesOtherFont() const { return hasWideGlyphs() || isRightToLeft() || izabraniJezik_ == "_ru"; }
    // Whose way of drawing the shared ideographs suits it: "ja", "ko" or "zh".
    std::string_view ideographTag() const;

    std::function<void()> onChange;

private:
    std::string izabraniJezik_{kEnglish};
};

}  // namespace pelvaro
