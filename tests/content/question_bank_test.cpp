/*
 * Tests how questions are drawn: which category, from which file, and without repeats. Every bag
 * holds the numbers of the records still to be asked in one file, and the parser draws a category
 * first and then a position in its bag. The tests script these random numbers, rewrite the
 * question files in memory and open the scene again to see what is kept. Bags and language belong
 * to the fixture, so they outlast each scene.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/language.h"
#include "content/xml_parser.h"
#include "support/test_world.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The lowest draw that gives the city category.
constexpr int kCityDraw = 16;

std::string record(const std::string& question) {
    return "<q><n/><t>" + question + "</t><a>right</a><a>x</a><a>y</a><a>z</a><p/></q>";
}

class QuestionBank : public testing::Test, public TestWorld {
protected:
    QuestionBank() {
        // Every file gets three records whose text tells their origin: easy0 is record 0 of an
        // easy file.
        scripts.add<XMLParser>("XMLParser", language, bags);
        for (const Difficulty difficulty : kDifficulties) {
            const std::string word = difficultyWord(difficulty);
            for (const QuestionCategory category : kQuestionCategories) {
                file(difficulty, category) =
                    "<l>" + record(word + "0") + record(word + "1") + record(word + "2") + "</l>";
            }
        }
    }

    std::string& file(Difficulty difficulty, QuestionCategory category) {
        return resources.files[questionFile("_en", difficulty, category) + ".xml"];
    }

    XMLParser& open(const std::string& scene = "Play") {
        load("<object name='Main Camera'><script type='XMLParser'/></object>", "", scene);
        // The step lets the parser fill the bags before a test draws. In the Menu scene they stay
        // empty.
        step();
        return *world().find("Main Camera")->tryGet<XMLParser>();
    }

    QuestionBag& easyCities() { return bags.bag(Difficulty::Easy, QuestionCategory::City); }

    Language language;
    QuestionBags bags;
};

TEST_F(QuestionBank, CategoriesFollowTheirWeights) {
    XMLParser& bank = open();
    // The draws are the edges of each range: 16 numbers for a category, 20 for landmarks. No
    // category comes three times running, so two scripted numbers are enough for each question.
    const std::vector<std::pair<int, std::string>> cases{
        {15, "_language"}, {16, "_city"},     {31, "_city"},    {32, "_teritory"},
        {47, "_teritory"}, {48, "_flag"},     {63, "_flag"},    {64, "_dopuna"},
        {79, "_dopuna"},   {80, "_landmark"}, {99, "_landmark"}};
    for (const auto& [draw, category] : cases) {
        world().random().script({draw, 0});
        EXPECT_EQ(bank.returnQuestion(1).category, category) << draw;
    }
}

TEST_F(QuestionBank, AThirdOfOneCategoryIsDrawnAgainOnce) {
    XMLParser& bank = open();
    // By question: 16 0, then 16 0, then 16 16 0, where the third city is drawn again and stays a
    // city. That one starts a new count, so the fourth takes 16 0 and the fifth is drawn again as
    // 48, a flag.
    world().random().script({16, 0, 16, 0, 16, 16, 0, 16, 0, 16, 48, 0});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bank.returnQuestion(1).category, "_city");
    EXPECT_EQ(bank.returnQuestion(1).category, "_flag");
}

TEST_F(QuestionBank, DifficultyChoosesTheFileAndUnknownLanguagesReadEnglish) {
    XMLParser& bank = open();
    language.choose("_en2");
    EXPECT_THAT(bank.returnQuestion(2).question, HasSubstr("medium"));
    language.choose("../_xx");
    // Every number here other than 1 and 2 reads the hard file.
    for (const int tezina : {0, 3, 4}) EXPECT_THAT(bank.returnQuestion(tezina).question, HasSubstr("hard"));
}

TEST_F(QuestionBank, NothingRepeatsUntilItsBagIsUsedUp) {
    XMLParser& bank = open();
    std::set<std::string> asked;
    while (asked.size() < 3) {
        const QuestionRecord drawn = bank.returnQuestion(1);
        // Other categories pass without being recorded; a city fails the test if it was asked
        // before.
        ASSERT_TRUE(drawn.category != "_city" || asked.insert(drawn.question).second);
    }
    // The bag is filled again as soon as its last number is taken, not at the next draw.
    EXPECT_THAT(easyCities(), ElementsAre(0, 1, 2));
}

TEST_F(QuestionBank, BagsSurviveTheRunButAFirstRunKeepsThoseInMemory) {
    open("Menu");
    EXPECT_TRUE(easyCities().empty());

    XMLParser& bank = open();
    easyCities() = {2, 0};
    bank.saveLists();
    EXPECT_EQ(preferences.getString("easyCityList"), "2|0");
    EXPECT_EQ(preferences.getString("hardLandmarksList"), "0|1|2");
    // The bags were created in this run, so opening the scene again keeps the 0 in memory rather
    // than the stored 2|0.
    easyCities() = {0};
    open();
    EXPECT_THAT(easyCities(), ElementsAre(0));

    // Empty bags stand for a new start of the game, which loads the stored ones.
    bags = {};
    open();
    EXPECT_THAT(easyCities(), ElementsAre(2, 0));
}

// The dopuna bags have a mark of their own, and only the other one tells a first run.
TEST_F(QuestionBank, EachMarkCoversItsOwnBags) {
    QuestionBag& easyDopuna = bags.bag(Difficulty::Easy, QuestionCategory::Dopuna);
    for (const char* mark : {"arList", "arListDopuna"}) {
        preferences.removeAll();
        preferences.setInt(mark, 1);
        preferences.setString("easyCityList", "1");
        preferences.setString("easyDopunaList", "2");
        bags = {};
        open();
        const bool others = std::string_view(mark) == "arList";
        const QuestionBag full{0, 1, 2};
        // With arList alone, the city bag is loaded as 1 while the dopuna bag starts full, and
        // with arListDopuna it is the other way round.
        EXPECT_EQ(easyCities(), others ? QuestionBag{1} : full) << mark;
        EXPECT_EQ(easyDopuna, others ? full : QuestionBag{2}) << mark;
        EXPECT_EQ(bags.firstStart, !others) << mark;
    }
}

TEST_F(QuestionBank, ADamagedBagIsMendedAndTheOthersAreLeftAlone) {
    open().saveLists();
    // Only 1 and 2 are usable: the rest is no number, negative, beyond the three records or empty.
    // Position 0 is therefore record 1, which leaves 2.
    preferences.setString("easyCityList", "x|-4|99|1||2");
    preferences.setString("easyFlagsList", "");
    preferences.setString("hardCityList", "1");
    bags = {};
    XMLParser& bank = open();

    world().random().script({kCityDraw, 0});
    EXPECT_EQ(bank.returnQuestion(1).question, "easy1");
    EXPECT_THAT(easyCities(), ElementsAre(2));
    EXPECT_THAT(bags.bag(Difficulty::Easy, QuestionCategory::Flag), ElementsAre(0, 1, 2));
    EXPECT_THAT(bags.bag(Difficulty::Hard, QuestionCategory::City), ElementsAre(1));
}

TEST_F(QuestionBank, WhatCannotBeReadIsNamedAndAnotherQuestionIsDrawn) {
    file(Difficulty::Easy, QuestionCategory::City) = "<l><q>";
    file(Difficulty::Easy, QuestionCategory::Flag) = "<l><q><n/></q>" + record("sound") + "</l>";
    XMLParser& bank = open();
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("pelvaro_easy_city")));
    // The city has nothing to draw, so no position follows its 16. The first 48 0 meets the record
    // without text, and the second finds the next one, since the bad record has left the bag.
    world().random().script({kCityDraw, 48, 0, 48, 0});
    EXPECT_EQ(bank.returnQuestion(1).question, "sound");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("Record 0")));  // the city file was named already
    EXPECT_TRUE(easyCities().empty());

    // Without a single file the search must still end, with an empty question.
    resources.files.clear();
    bags = {};
    EXPECT_TRUE(open().returnQuestion(1).question.empty());
    EXPECT_FALSE(takeFaults().empty());
}

// A draw reads its file once in a run, and a file of another language replaces those of the first.
TEST_F(QuestionBank, FilesAreReadOnceForEachLanguage) {
    XMLParser& bank = open();
    file(Difficulty::Easy, QuestionCategory::City) = "<l>" + record("changed") + "</l>";
    world().random().script({kCityDraw, 0});
    // Opening the scene had already read the file, so the change is not seen yet.
    EXPECT_EQ(bank.returnQuestion(1).question, "easy0");

    resources.files[questionFile("_de", Difficulty::Easy, QuestionCategory::City) + ".xml"] =
        "<l>" + record("deutsch") + "</l>";
    language.choose("_de");
    // The third city in a row is drawn twice.
    world().random().script({kCityDraw, 0, kCityDraw, kCityDraw, 0});
    // The bag still held 1 and 2 from English, which a file of one record lacks, so they must give
    // way to 0.
    EXPECT_EQ(bank.returnQuestion(1).question, "deutsch");
    language.choose("_en");
    EXPECT_EQ(bank.returnQuestion(1).question, "changed");
}

}  // namespace
}  // namespace pelvaro
