#include <gmock/gmock.h>

#include "bake/text/arabic.h"
#include "bake/text/table.h"
#include "bake/text/wrap.h"
#include "content/language.h"
#include "content/text_widths.h"
#include "content/word_wrap.h"
#include "support/folders.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Arabic, IsReadyForTheGamesReversal) {
    const std::pair<const char*, const char*> cases[] = {
        {"مصر", "\uFEE3\uFEBC\uFEAE"},          // initial, medial and final form, in reading order
        {"مِصْر", "\uFEE3\uFEBC\uFEAE"},          // no vowel marks
        {"لا", "\uFEFB"},                       // a ligature leaves no filler
        {"(و)\n\nو", ")\uFEED(\n\n\uFEED"},     // brackets are mirrored, lines kept
        {"و 120 و", "\uFEED 120 \uFEED"},       // the game keeps digits in order by itself
        {"و 12.5", "\uFEED 5.12"},              // but not the parts of a number
        {"و Pelvaro 3D", "\uFEED D3 oravleP"},  // nor Latin words
    };
    for (const auto& [text, joined] : cases) EXPECT_EQ(joinArabic(text), joined) << text;
}

TEST(Polish, EndsNoLineWithAWordOfOneLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"W którym z tych krajów?", "W\u00A0którym z\u00A0tych krajów?"},  // one after another, capital too
        {"Trynidad i Tobago", "Trynidad i\u00A0Tobago"},
        {"za żetony, 2x", "za żetony, 2x"},  // two letters, or a letter that ends a word
        {"jest a", "jest a"},                // nothing to bind it to
    };
    for (const auto& [text, bound] : cases) EXPECT_EQ(withOneLetterWordsBound(text), bound) << text;

    // As the card wraps it: "z" would end the first line.
    const Language polish{"po", "pl"};
    const std::string question = "Loch Ness: w którym z tych krajów jest to miejsce?";
    const int width = pelvaro::questionWidth(inTheGame(polish));
    EXPECT_THAT(pelvaro::NapraviTekstPitanja(question, width, inTheGame(polish)), HasSubstr(" z \n"));
    EXPECT_THAT(pelvaro::NapraviTekstPitanja(polish.typeset(question), width, inTheGame(polish)),
                Not(testing::ContainsRegex(" [a-zA-Z] \n")));
    EXPECT_EQ(Language({"fr", "fr"}).typeset("Il y a"), "Il y a");
}

TEST(Names, StayOnOneLineWhereTheyFitOnOne) {
    const Language arabic{"ar", "ar"};
    const std::string frame = "في أي بلد تقع مدينة كبيرة جدا اسمها ";
    const std::string name = "ساو باولو";
    const int width = pelvaro::questionWidth(inTheGame(arabic));
    // The wrap as it is splits the name, at the blank between its words.
    ASSERT_THAT(pelvaro::NapraviTekstPitanja(frame + name + "؟", width, inTheGame(arabic)),
                HasSubstr("ساو \n"));

    const std::string kept = keptOnOneLine(name, width, arabic);
    EXPECT_EQ(kept, "ساو\u00A0باولو");
    EXPECT_THAT(pelvaro::NapraviTekstPitanja(frame + kept + "؟", width, inTheGame(arabic)),
                HasSubstr("\n" + kept));

    // A name longer than a line breaks where it must.
    const std::string longName = "Santa Cruz de la Sierra de las Tres Lomas de Arriba";
    EXPECT_EQ(keptOnOneLine(longName, 20, Language{"es", "es"}), longName);
}

TEST(Table, SkipsCommentsAndNamesTheLineOfAnEmptyCellOrABadNumber) {
    const pelvaro::ScratchFolder folder;
    writeFile(folder.path() / "some.tsv", "# heading\n\na b \t\t c\r\n0.25\t12.5x\n");

    const std::vector<Row> rows = readTable(folder.path() / "some.tsv");

    ASSERT_EQ(rows.size(), 2U);
    EXPECT_THAT(rows[0].cells, ElementsAre("a b", "", "c"));
    EXPECT_THAT([&] { rows[0].at(1); }, ThrowsMessage<std::runtime_error>(HasSubstr("some.tsv:3")));
    EXPECT_EQ(rows[1].number(0), 0.25);
    EXPECT_THAT([&] { rows[1].number(1); },
                ThrowsMessage<std::runtime_error>(HasSubstr("some.tsv:4: '12.5x' is not a number")));
}

}  // namespace
}  // namespace bake
