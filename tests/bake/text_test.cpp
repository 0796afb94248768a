#include <gmock/gmock.h>

#include "bake/text/arabic.h"
#include "bake/text/table.h"
#include "support/folders.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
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

TEST(Table, SkipsCommentsAndNamesTheLineOfAnEmptyCell) {
    const pelvaro::ScratchFolder folder;
    writeFile(folder.path() / "some.tsv", "# heading\n\na b \t\t c\r\n");

    const std::vector<Row> rows = readTable(folder.path() / "some.tsv");

    ASSERT_EQ(rows.size(), 1U);
    EXPECT_THAT(rows[0].cells, ElementsAre("a b", "", "c"));
    EXPECT_THAT([&] { rows[0].at(1); }, ThrowsMessage<std::runtime_error>(HasSubstr("some.tsv:3")));
}

}  // namespace
}  // namespace bake
