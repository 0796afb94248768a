/*
 * Keeps the chosen language code exactly as given and derives the resource folder and ideograph
 * tag from it when asked.
 */
#include "content/language.h"

#include <algorithm>

namespace pelvaro {

int languageIndex(std::string_view code) {
    return static_cast<int>(std::ranges::find(kLanguageCodes, code) - kLanguageCodes.begin());
}

void Language::choose(std::string_view code) {
    izabraniJezik_ = code;
    // Called after the code is stored, so a listener reads the new one, and also when the same
    // code is chosen again.
    if (onChange) onChange();
}

bool Language::isKnown() const { return languageIndex(izabraniJezik_) < std::ssize(kLanguageCodes); }

std::string_view Language::folderCode() const {
    if (!isKnown() || izabraniJezik_ == "_en2") return kEnglish;
    return izabraniJezik_;
}

std::string_view Language::ideographTag() const {
    if (izabraniJezik_ == "_jp") return "ja";
    return izabraniJezik_ == "_ko" ? "ko" : "zh";
}

}  // namespace pelvaro
