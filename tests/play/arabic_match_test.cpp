// Arabic is baked in joined forms: a word that is drawn the wrong way round, or broken up, joins wrongly.
#include <gmock/gmock.h>

#include <array>
#include <set>

#include "match/race_report.h"
#include "platform/runtime.h"
#include "player/player.h"
#include "steps/steps.h"
#include "support/folders.h"

namespace pelvaro {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

enum class Form { Isolated, Final, Initial, Medial };

// The presentation forms from U+FE80 on, as runs of letters with two or four forms each.
std::optional<Form> formOf(char32_t letter) {
    struct Run {
        char32_t first;
        int letters;
        int forms;
    };
    constexpr std::array kRuns{Run{0xFE81, 4, 2}, Run{0xFE89, 1, 4}, Run{0xFE8D, 1, 2}, Run{0xFE8F, 1, 4},
                               Run{0xFE93, 1, 2}, Run{0xFE95, 5, 4}, Run{0xFEA9, 4, 2}, Run{0xFEB1, 15, 4},
                               Run{0xFEED, 2, 2}, Run{0xFEF1, 1, 4}, Run{0xFEF5, 4, 2}};
    if (letter == 0xFE80) return Form::Isolated;
    for (const Run& run : kRuns) {
        const auto offset = static_cast<int>(letter) - static_cast<int>(run.first);
        if (offset >= 0 && offset < run.letters * run.forms) return static_cast<Form>(offset % run.forms);
    }
    return std::nullopt;
}

// Letters only: the Arabic comma and question mark join nothing.
bool isArabic(char32_t letter) { return (letter >= 0x621 && letter <= 0x64A) || formOf(letter).has_value(); }

// Whether each word of the drawn text, read from its right end, starts, joins and ends as a word does.
bool joinsRightly(std::string_view drawn) {
    for (const std::string& line : split(drawn, "\n")) {
        const std::u32string letters = decodeUtf8(line);
        bool joinsOn = false;  // the letter before reaches out to this one
        for (auto letter = letters.rbegin(); letter != letters.rend(); ++letter) {
            if (!isArabic(*letter)) {
                if (joinsOn) return false;
                continue;
            }
            const std::optional<Form> form = formOf(*letter);
            if (!form) return false;  // a bare letter, never shaped
            const bool reachedFor = form == Form::Final || form == Form::Medial;
            if (reachedFor != joinsOn) return false;
            joinsOn = form == Form::Initial || form == Form::Medial;
        }
        if (joinsOn) return false;
    }
    return true;
}

TEST(ArabicForms, AreToldApart) {
    EXPECT_TRUE(joinsRightly("\uFEAA\uFEE8\uFEE3"));   // "مند", as drawn from the left
    EXPECT_FALSE(joinsRightly("\uFEE3\uFEE8\uFEAA"));  // the same, the wrong way round
    EXPECT_TRUE(joinsRightly("2 :\uFEEF\uFEEE\uFE98\uFEB4\uFEE4\uFEDF\uFE8D"));  // "المستوى: 2"
    EXPECT_FALSE(joinsRightly("\u0645\u0646"));                                  // unshaped
}

class ArabicMatch : public testing::Test {
protected:
    ArabicMatch() {
        driver.preferences().setString("IzabraniJezik", "_ar");
        driver.afterFrame = [this] {
            if (driver.world().frame() % 20 == 0) readScreen();
        };
    }
    ~ArabicMatch() override {
        driver.afterFrame = nullptr;
        EXPECT_THAT(driver.faults(), IsEmpty());
    }

    void readScreen() {
        for (const SeenText& seen : driver.texts()) {
            const std::u32string letters = decodeUtf8(seen.text);
            if (std::ranges::none_of(letters, isArabic)) continue;
            EXPECT_TRUE(joinsRightly(seen.text)) << seen.name << " shows " << seen.text;
            read.insert(seen.name);
        }
    }

    Driver driver{{.assets = bakedAssets(), .seed = 2}};
    std::set<std::string> read;
};

TEST_F(ArabicMatch, ReadsRightFromTheFirstQuestionToTheEndCard) {
    Player player(driver);
    player.playUntil([&] {
        const std::optional<RaceReport> race = reportRace(driver.world());
        return race && race->waiting && race->positions[kHuman] > 600;
    });
    // The pause menu shows the level that the answers raised.
    tapAndSettle(driver, "Dugme profil2");
    readScreen();
    tapAndSettle(driver, "Dugme back profil");
    player.goToMenu();
    EXPECT_THAT(read, IsSupersetOf({"question", "LevelText", "tutorialplayTekst", "winnertext"}));
}

}  // namespace
}  // namespace pelvaro
