/*
 * Walks the menu with Arabic chosen in three ways and checks that the Arabic it draws spells whole
 * entries of the text table. Drawn text runs from the left, so asRead turns it into reading order
 * before the comparison. readScreen also puts the name of each text that held Arabic into the
 * shared set read. readEveryScreen empties that set, visits the screens and then demands a list of
 * names, so a caption that stayed in another language fails as well.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "content/language.h"
#include "content/text_tables.h"
#include "platform/runtime.h"
#include "steps/steps.h"
#include "support/folders.h"

namespace pelvaro {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

// Bare letters and their joined presentation forms. Digits, spaces, Latin letters and the Arabic
// comma and question mark (U+060C, U+061F) fall outside both ranges.
bool isArabic(char32_t letter) {
    return (letter >= 0x621 && letter <= 0x64A) || (letter >= 0xFB50 && letter <= 0xFEFC);
}

// Dropping all but the letters lets a wrapped text match its entry, whatever spaces, line breaks
// or digits stand in either.
std::u32string arabicLetters(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    std::erase_if(letters, std::not_fn(isArabic));
    return letters;
}

// The letters as a reader meets them: line after line, each from its right end.
std::u32string asRead(std::string_view drawn) {
    std::u32string letters;
    for (const std::string& line : split(drawn, "\n")) {
        const std::u32string inLine = arabicLetters(line);
        // Turned round line by line: "AB\nCD" becomes BADC. Reversing the whole text at once would
        // give DCBA, with the last line first.
        letters.append(inLine.rbegin(), inLine.rend());
    }
    return letters;
}

class ArabicMenu : public testing::Test {
protected:
    ~ArabicMenu() override { EXPECT_THAT(driver.faults(), IsEmpty()); }

    void tap(std::string_view button, int times = 1) {
        for (int i = 0; i < times; ++i) tapAndSettle(driver, button);
    }

    // Whatever Arabic is in sight must spell an entry of the table, which is in reading order.
    void readScreen() {
        // A Language apart from the menu's own, so the entries are Arabic ones even after the menu
        // has moved to another language.
        Language arabic;
        arabic.choose("_ar");
        std::set<std::u32string> entries;
        for (const std::string& entry : retunrMenuTexts(driver.world(), arabic))
            entries.insert(arabicLetters(entry));
        for (const SeenText& seen : driver.texts()) {
            const std::u32string letters = asRead(seen.text);
            // A text without Arabic passes here unseen, so what a screen must show has to be
            // checked through read.
            if (letters.empty()) continue;
            EXPECT_TRUE(entries.contains(letters)) << seen.name << " shows " << seen.text;
            read.insert(seen.name);
        }
    }

    void readTipOf(std::string_view button) {
        // Held down rather than tapped: the tip is read before the release.
        driver.controls().press(pointToTap(driver.world(), button).value());
        waitSeconds(driver, 0.5);
        EXPECT_THAT(arabicLetters(textOf(driver, "tip text")), testing::Not(IsEmpty())) << button;
        readScreen();
        driver.controls().release();
        waitSeconds(driver, 0.5);
    }

    void readEveryScreen() {
        // Names from an earlier pass would otherwise satisfy the check at the end of this one.
        read.clear();
        readScreen();
        tap("Dugme profil");
        for (const char* help : {"DugmeHelpSlow", "DugmeHelpKompas", "DugmeHelpKompas"}) readTipOf(help);
        tap("Dugme back profil");
        tap("Dugme achievments");
        for (const char* tile : {"Achievements0", "Achievements5", "Achievements5"}) readTipOf(tile);
        tap("Dugme back");
        tap("Dugme setup");
        readScreen();
        tap("Dugme back2");
        readRatePrompt();
        EXPECT_THAT(read, IsSupersetOf({"removeText", "en2", "levelText22", "login2", "InvertoryText",
                                        "LevelText", "gamesText", "questionsText", "goal", "optionsText",
                                        "language", "login", "moreText", "rateText"}));
    }

    void readRatePrompt() {
        // Set anew on each call: the return from the background makes it five, which brings the
        // prompt up on a second pass too.
        driver.preferences().setInt("rateNum", 4);
        driver.setInBackground(true);
        driver.setInBackground(false);
        waitSeconds(driver, 2);
        readScreen();
        tap("No2");
    }

    Driver driver{{.assets = bakedAssets()}};
    std::set<std::string> read;
};

TEST_F(ArabicMenu, ReadsRightWhenChosenOnTheRingAndAfterAMatch) {
    tap("Dugme skrolDesno", 6);
    // In reading order, as asRead returns it, beginning with the alef.
    EXPECT_EQ(asRead(textOf(driver, "language name")), U"\uFE8D\uFEDF\uFECC\uFEAE\uFE91\uFEF4\uFE94");
    launchToMenu(driver);
    readEveryScreen();

    leaveMenuForMatch(driver);
    giveUpMatch(driver);
    waitSeconds(driver, 3);
    // The hint comes by itself only on the first visit.
    driver.send("Main Camera", "AutoLogIn");
    waitSeconds(driver, 1);
    readEveryScreen();
}

TEST_F(ArabicMenu, ReadsRightWhenChosenInTheOptionsFromEitherSide) {
    launchToMenu(driver);
    tap("Dugme setup");
    tap("Dugme skrol Levo", 6);
    tap("Dugme back2");
    readEveryScreen();

    // One step on to Turkish and one back, so that Arabic is now reached from its other neighbour.
    tap("Dugme setup");
    tap("Dugme skrol Levo");
    EXPECT_EQ(textOf(driver, "optionsText"), "Ayarlar");
    tap("Dugme skrol Desno");
    tap("Dugme back2");
    readEveryScreen();
}

TEST_F(ArabicMenu, ReadsRightWhenSavedAndLeavesNothingBehindWhenGivenUp) {
    driver.preferences().setString("IzabraniJezik", "_ar");
    launchToMenu(driver);
    readEveryScreen();

    tap("Dugme setup");
    tap("Dugme skrol Levo");
    // Arabic left over from before could still spell an entry and pass readScreen. What catches it
    // is the set, which must stay empty over all these screens.
    read.clear();
    readScreen();
    for (const char* button : {"Dugme back2", "Dugme profil", "Dugme back profil", "Dugme achievments"}) {
        tap(button);
        readScreen();
    }
    EXPECT_THAT(read, IsEmpty());
}

}  // namespace
}  // namespace pelvaro
