/*
 * Covers the game's texts from file to label: cutting the tables, filling gaps from English,
 * drawing names, wrapping lines and reversing Arabic. The fixture's English file holds texts
 * numbered en0 to en51, so an entry shows which position it came from. Its two labels differ only
 * in alignment, which matters for the Arabic test.
 */
#include <gmock/gmock.h>

#include "content/arabian_script.h"
#include "content/language.h"
#include "content/text_tables.h"
#include "content/word_wrap.h"
#include "support/bare_scene.h"
#include "support/test_world.h"

namespace pelvaro {
namespace {

class Texts : public testing::Test, public TestWorld {
protected:
    Texts() {
        scripts.add<ArabianScript>("ArabianScript", language);
        resources.files["XMLs/pelvaro_en/Tekst za Geografiju.xml"] = bare::numberedTexts("en", 52);
        load(bare::object("label", "<text align='left'/><script type='ArabianScript'/>") +
             bare::object("title", "<text align='center'/><script type='ArabianScript'/>"));
    }

    Language language;
};

TEST_F(Texts, TablesAreCutFromTheFileByPosition) {
    const GameTextTable game = retunrGameTexts(world(), language);
    // Entries 16 and 27 both come from 20 places further on in the file.
    EXPECT_THAT((std::array{game[15], game[16], game[27]}), testing::ElementsAre("en15", "en36", "en47"));
    const MenuTextTable menu = retunrMenuTexts(world(), language);
    EXPECT_THAT((std::array{menu[0], menu[31], menu[32], menu[33], menu[34], menu[35]}),
                testing::ElementsAre("en4", "en35", "en49", "en42", "en50", "en51"));
}

TEST_F(Texts, WhatALanguageLacksIsGivenInEnglish) {
    // The file ends at ru4, so the first menu entry is the last one it can supply. The whole gap
    // is reported once, not once for each text.
    resources.files["XMLs/pelvaro_ru/Tekst za Geografiju.xml"] = bare::numberedTexts("ru", 5);
    language.choose("_ru");
    const MenuTextTable menu = retunrMenuTexts(world(), language);
    EXPECT_EQ(menu[0], "ru4");
    EXPECT_EQ(menu[1], "en5");
    EXPECT_EQ(menu[34], "en51") << "in the order that this language has them";
    EXPECT_EQ(takeFaults().size(), 1U);
}

TEST_F(Texts, NamesDifferAsFarAsTheListAllowsAndTheLastIsNeverDrawn) {
    resources.files["XMLs/NameList.xml"] = bare::kNameList;
    EXPECT_THAT(retunrNamesTexts(world()), testing::UnorderedElementsAre("Ana", "Bo", "Cy", "Di", "Ed"));
    // Only Ana can be drawn here, so the search for different names has to give up and repeat her.
    resources.files["XMLs/NameList.xml"] = "<l><n>Ana</n><n>Never</n></l>";
    EXPECT_THAT(retunr3Names(world()), testing::ElementsAre("Ana", "Ana", "Ana"));
}

TEST_F(Texts, WordWrap) {
    struct Case {
        const char* code;
        const char* text;
        int width;
        const char* wrapped;
    };
    // A line must stay shorter than the width: four five has 9 characters, which fits 10 but not
    // 9. Letters count once whatever their bytes, but an emoji counts as two, so 😀😀 a makes 6. A
    // word that is too long gets its own line, and a break already in the text does not restart
    // the count. Japanese is cut after any character, Korean at blanks.
    for (const Case& each : std::initializer_list<Case>{
             {"_en", "four five", 10, "four five"},
             {"_en", "four five", 9, "four \nfive "},
             {"_en", "a b tremendous c", 6, "a b \ntremendous \nc "},
             {"_en", "a  b\nc d", 7, "a  b\nc \nd "},
             {"_ru", "это тест", 9, "это тест"},
             {"_en", "😀😀 a", 6, "😀😀 \na "},
             {"_jp", "あいう えお", 4, "あいう\n えお"},
             {"_ko", "가나다 라마", 4, "가나다 \n라마 "},
         }) {
        language.choose(each.code);
        EXPECT_EQ(NapraviTekstPitanja(each.text, each.width, language), each.wrapped);
    }
    EXPECT_EQ(rewrap("a\nb", 9, language), "a b");
    language.choose("_en");
    const std::string prize = NapraviTekstPitanja("Win 50 prizes at the slot machine", 22, language);
    // The old breaks must vanish without leaving double blanks. Win 50 prizes has 13 characters,
    // so prizes moves down.
    EXPECT_EQ(rewrap(prize, 13, language), "Win 50 \nprizes at \nthe slot \nmachine ");
}

TEST(ReverseLines, KeepsLinesNumbersAndCharactersWhole) {
    // Breaks at the end of the text are dropped.
    EXPECT_EQ(reverseLines("abc\nde\n\n"), "cba\ned");
    EXPECT_EQ(reverseLines("ab: 12 ١٢"), "١٢ 12 :ba");
    EXPECT_EQ(reverseLines("a😀b"), "b😀a");
    EXPECT_EQ(reverseLines(""), "");
}

TEST_F(Texts, ArabicIsReversedOnceForEachDeliveryAndCentredMeanwhile) {
    TextMesh& label = world().find("label")->text();
    language.choose("_ar");
    setText(label, "abc");
    EXPECT_EQ(label.text, "cba");
    EXPECT_EQ(label.alignment, TextAlignment::Center);
    // Each message reverses whatever the label holds, so a second one for the same text undoes the
    // first.
    label.object().sendMessage("ReorderTexts");
    EXPECT_EQ(label.text, "abc");

    TextMesh& title = world().find("title")->text();
    // The title is centred by Arabic too, so the switch to English below has to tell the two
    // labels apart by their alignment before it.
    setText(title, "abc");

    language.choose("_en");
    setText(label, "abc");
    EXPECT_EQ(label.text, "abc");
    EXPECT_EQ(label.alignment, TextAlignment::Left);
    setText(title, "abc");
    EXPECT_EQ(title.alignment, TextAlignment::Center) << "it was never left";
}

}  // namespace
}  // namespace pelvaro
