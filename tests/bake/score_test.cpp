/*
 * Feeds scores to readScores as lines of text and compares the timed notes, or the error, with
 * what the text says. A helper turns each line into a row with a numbered label, which is how the
 * second test can tell where a mistake is reported.
 */
#include <gmock/gmock.h>

#include "bake/sound/score_reader.h"

namespace bake {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

std::vector<Score> read(const std::vector<std::string>& lines) {
    std::vector<Row> rows;
    rows.reserve(lines.size());
    for (const std::string& line : lines) rows.push_back({"line " + std::to_string(rows.size() + 1), {line}});
    return readScores(rows);
}

TEST(Score, SectionsChordsAndHoldsBecomeTimedNotes) {
    const std::vector<Score> scores = read({
        "theme tune tempo=60 beats=2",
        "form A B",
        "part lead gate=1",
        "part bass gate=1 from=E1",
        "section A",
        "chords  C | Am",
        "lead    . F#4 | - Bb4",
        "bass    3",
        "section B like=A",
        "lead    x . | .",
    });
    ASSERT_EQ(scores.size(), 1);
    // Two sections of two bars of two beats, at one beat a second.
    EXPECT_EQ(scores[0].length, 8);
    // The hold in the second bar stretches F#4 from 1 to 3, and x strikes the whole C chord: 48,
    // 52, 55.
    EXPECT_THAT(scores[0].parts[0].notes,
                ElementsAre(FieldsAre(1, 2, 66, _), FieldsAre(3, 1, 70, _), FieldsAre(4, 1, 48, _),
                            FieldsAre(4, 1, 52, _), FieldsAre(4, 1, 55, _)));
    // A 3 is the third of the current chord: E (40) over C, C (36) over Am.
    EXPECT_THAT(scores[0].parts[1].notes, ElementsAre(FieldsAre(0, 2, 40, _), FieldsAre(2, 2, 36, _),
                                                      FieldsAre(4, 2, 40, _), FieldsAre(6, 2, 36, _)));
}

TEST(Score, MistakesAreNamedWithTheirLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"sine for=1 pich=440", "line 4: unknown setting pich"},
        {"sine for=long", "line 4: 'long' is not a number"},
        {"  ", "line 4: the line is incomplete"},
        {"flute C4", "line 4: unknown part flute"},
        {"harp C4 | | D4", "line 4: a bar is empty"},
        {"harp H4", "line 1: 'H4' is not a note"},
        {"harp 5", "line 1: '5' needs chords"},
        {"chords C | F | G", "line 1: the bars of harp do not fill a section"},
        {"form A", "line 1: unknown section 'A'"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT(
            [&] {
                read({"effect ding", "part harp", "harp C4 | D4", mistake.first});
            },
            testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(mistake.second)));
    }
}

}  // namespace
}  // namespace bake
