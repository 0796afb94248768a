// The match's card and answers hold the longest texts of every language's bank, and stay readable.
#include <gmock/gmock.h>

#include <set>

#include "content/language.h"
#include "content/question.h"
#include "content/xml_resource.h"
#include "drive/driver.h"
#include "match/manager.h"
#include "match/race_report.h"
#include "platform/runtime.h"
#include "support/folders.h"
#include "turns/stage/card.h"

namespace pelvaro {
namespace {

using testing::IsEmpty;

constexpr std::string_view kPlayButton = "Dugme veliko play";

// Counts characters after decoding, since a count of bytes would rank texts with accented or
// non-Latin letters as longer than they are.
std::size_t letters(std::string_view text) { return decodeUtf8(text).size(); }

// The longest question of those that the book shows, and the four longest answers of all.
QuestionRecord longestOfTheBank(World& world, std::string_view folderCode) {
    QuestionRecord longest{.category = std::string(categoryKey(QuestionCategory::Dopuna))};
    std::set<std::string> distinct;
    for (const Difficulty difficulty : kDifficulties) {
        for (const QuestionCategory category : kQuestionCategories) {
            const bool onTheBook = cardFor(categoryKey(category)).isBook();
            for (const XmlElement& record :
                 readXmlList(world.library(), questionFile(folderCode, difficulty, category))) {
                // Field 1 is the question and fields 2 to 5 are the answers, so a record with
                // fewer than six fields cannot be read.
                if (record.children.size() < 6) continue;
                const std::string& question = record.children[1].text;
                if (onTheBook && letters(question) > letters(longest.question)) longest.question = question;
                // The set drops repeated answers, so that one long answer cannot fill several of
                // the four slots.
                for (int field = 2; field < 6; ++field) distinct.insert(record.children[field].text);
            }
        }
    }
    std::vector<std::string> answers(distinct.begin(), distinct.end());
    // Longest first, by letters. The first becomes the right answer and the next three the wrong
    // ones; with fewer than four distinct answers, at() throws.
    std::ranges::sort(answers, std::greater<>(), letters);
    longest.correctAnswer = answers.at(0);
    for (int wrong = 0; wrong < 3; ++wrong) longest.wrongAnswers.at(wrong) = answers.at(wrong + 1);
    return longest;
}

Match& matchOf(World& world) {
    for (Manager* manager : world.all<Manager>()) return manager->match();
    throw std::runtime_error("no match");
}

class MatchTexts : public testing::TestWithParam<std::string_view> {};

TEST_P(MatchTexts, TheLongestOfTheBankStayReadableOnTheCard) {
    Driver driver({.assets = bakedAssets(), .seed = 2});
    driver.preferences().setString("IzabraniJezik", std::string(GetParam()));
    driver.tapWhenReady(kPlayButton);
    ASSERT_TRUE(driver.stepUntil([&] { return driver.scene() == "Menu"; }));
    driver.step(4 * kFramesPerSecond);
    // The play button has the same name in both scenes: the first tap leads to the menu, this one
    // to the match.
    driver.tapWhenReady(kPlayButton);
    ASSERT_TRUE(driver.stepUntil([&] { return driver.scene() == "Play"; }));
    // The texts are exchanged only once the race has opened its own question, or that question
    // would replace them.
    ASSERT_TRUE(driver.stepUntil([&] { return reportRace(driver.world())->open; }));

    Match& match = matchOf(driver.world());
    const Language& language = match.progress.language;
    match.question.pitanje = longestOfTheBank(driver.world(), language.folderCode());
    // Opens the card again with the long texts, then gives it a second to settle before they are
    // measured.
    match.card.open(match.question, language);
    driver.step(kFramesPerSecond);

    std::vector<std::string> seen;
    for (const SeenText& text : driver.texts()) {
        seen.push_back(text.text);
        EXPECT_GE(text.em, kSmallestReadableEm) << text.name << ": " << text.text;
    }
    // The size check above would pass with no texts on the screen at all, so one answer, as the
    // card holds it, must be among those seen.
    EXPECT_THAT(seen, testing::Contains(match.card.answerText(0).text));
    EXPECT_THAT(driver.faults(), IsEmpty());
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them distinct,
// so the codes must stay so without their first character.
INSTANTIATE_TEST_SUITE_P(Languages, MatchTexts, testing::ValuesIn(kLanguageCodes),
                         [](const auto& language) { return std::string(language.param.substr(1)); });

}  // namespace
}  // namespace pelvaro
