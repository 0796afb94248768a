/*
 * Steps through the languages in the order of kLanguageCodes and shows the chosen one's flag. Two
 * objects share that job, and showLanguageFlag hides one and lends the other the mesh of the
 * object named by the code.
 */
#include "menu/language_arrows.h"

#include "menu/menu.h"
#include "platform/runtime.h"

namespace pelvaro {

Object& showLanguageFlag(const Venue& venue) {
    // The last three languages have a flag object of their own.
    constexpr int kFirstOfSecondFlag = kLanguageCodes.size() - 3;
    const std::string& code = venue.progress.language.izabraniJezik();
    const bool second = languageIndex(code) >= kFirstOfSecondFlag;
    venue.find(second ? "IzabraniJezik" : "IzabraniJezik2")->renderer().enabled = false;

    Object& flag = *venue.find(second ? "IzabraniJezik2" : "IzabraniJezik");
    flag.renderer().enabled = true;
    flag.renderer().mesh = venue.find(code)->renderer().mesh;
    return flag;
}

void stepLanguage(Menu& menu, int step) {
    constexpr int kCount = kLanguageCodes.size();
    Language& language = menu.venue.progress.language;
    // Adding the count keeps the sum from going negative, as % would keep the sign: from index 0 a
    // step of -1 gives 15 of 16. The choice must come before the flag and the texts, which follow
    // it.
    language.choose(kLanguageCodes.at((languageIndex(language.izabraniJezik()) + step + kCount) % kCount));
    showLanguageFlag(menu.venue).animation().play();
    menu.texts.setTexts();
    menu.venue.preferences.setString(kLanguageKey, language.izabraniJezik());
    menu.venue.preferences.save();
}

}  // namespace pelvaro
