/*
 * Checks the questions in three stages: whether the facts are fair, how wrong answers are chosen,
 * and how the result reads in each language. smallWorld supplies a few countries with just enough
 * disputes, twins and sizes to trigger each rule, and ask builds a question from the parts that
 * matter. The wording tests give their own Phrasebook instead, and fix how a question is fitted to
 * the lines of the card. Changing a figure or a pair in smallWorld can alter several expectations
 * at once.
 */
#include <gmock/gmock.h>

#include "bake/questions/fairness.h"
#include "bake/questions/wording.h"
#include "bake/questions/wrong_answers.h"

namespace bake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// The code must be one in kLanguages; the search result is dereferenced without a check.
const Language& language(std::string_view code) {
    return *std::ranges::find(kLanguages, code, &Language::code);
}

World smallWorld() {
    World world;
    const std::pair<std::string, LonLat> countries[] = {
        {"Austria", {14, 47}}, {"Chad", {19, 15}},   {"Hungary", {19, 47}},
        {"Israel", {35, 31}},  {"Japan", {138, 36}}, {"Peru", {-75, -10}},
        {"Romania", {25, 46}}, {"Serbia", {21, 44}}, {"Poland", {19, 52}},
    };
    for (const auto& [name, middle] : countries) {
        world.countries[name].middle = middle;
        world.things[name] = {Kind::Country, Difficulty::Easy, {name}};
    }
    world.things["Vienna"] = {Kind::City};
    world.things["German"] = {Kind::Language};
    // Hungary is arguable with both Romania and Serbia, so it can never be a fair wrong answer
    // where either is the subject of a borders question.
    world.arguable.add("borders", "Hungary", "Romania");
    world.arguable.add("borders", "Hungary", "Serbia");
    world.arguable.add("landmarks", "tower", "Japan");
    world.confirmed.add("languages", "Austria", "German");
    world.twins.add("flags", "Chad", "Romania");
    world.neverAsk[{"capitals", "Israel"}] = "disputed";
    // Peru and Chad are almost the same size on purpose, too close for one to beat the other.
    // Hungary, Israel, Romania and Serbia have no figure at all.
    world.sizes = {{"Peru", 1285}, {"Chad", 1284}, {"Japan", 378}, {"Poland", 313}, {"Austria", 84}};
    return world;
}

Question ask(const std::string& topic, const std::string& subject, const std::string& right,
             std::vector<std::string> wrong = {}, const std::string& picture = "") {
    // The category and the level are fixed; a test that needs another category sets it afterwards.
    return {kMixedCategory, Difficulty::Hard, topic, topic, subject, right, std::move(wrong), picture};
}

TEST(QuestionFacts, FairQuestionsPass) {
    const World world = smallWorld();
    // These come close to the faults of the next test. The largest has 1285 against 378 at most,
    // the smallest 84 against 313 at least, and Austria with German is the confirmed pair.
    for (const Question& question : {
             ask("borders", "Romania", "Serbia", {"Austria", "Poland", "Chad"}),
             ask("maps", "", "Chad", {"Romania", "Peru", "Japan"}),  // only their flags are twins
             ask("languages", "German", "Austria", {"Chad", "Peru", "Japan"}),
             ask("largest", "", "Peru", {"Japan", "Poland", "Austria"}),
             ask("smallest", "", "Austria", {"Japan", "Poland", "Peru"}),
         }) {
        EXPECT_THAT(faultsOfFacts(question, world), IsEmpty()) << question.name();
    }
}

TEST(QuestionFacts, EachUnfairnessIsReported) {
    const World world = smallWorld();
    // Some of these differ in one answer from a fair question above. A twin counts against the
    // right answer, as with Chad and Romania, but also when both twins are among the wrong ones,
    // as in the question about Peru. In the landmark question the subject is empty, so the dispute
    // over Japan is found through the picture. For the largest, 1285 against 1284 is too close;
    // for the smallest, Poland's 313 loses to Austria's 84.
    const std::pair<Question, const char*> cases[] = {
        {ask("borders", "Romania", "Serbia", {"Hungary", "Poland", "Chad"}), "Hungary could be right"},
        {ask("borders", "Romania", "Serbia", {"Romania", "Poland", "Chad"}), "Romania is in the question"},
        {ask("borders", "Romania", "Serbia", {"Vienna", "Poland", "Chad"}), "Vienna is not of the"},
        {ask("borders", "Romania", "Serbia", {"Poland", "Chad"}), "three fair wrong answers"},
        {ask("landmarks", "", "Peru", {"Japan", "Poland", "Chad"}, "tower"), "Japan could be right"},
        {ask("flags", "", "Chad", {"Romania", "Peru", "Japan"}), "Romania meets its twin"},
        {ask("flags", "", "Peru", {"Romania", "Chad", "Japan"}), "Chad meets its twin"},
        {ask("capitals", "Vienna", "Israel", {"Chad", "Peru", "Japan"}), "Israel must not be asked"},
        {ask("languages", "German", "Poland", {"Chad", "Peru", "Japan"}), "CLDR does not confirm"},
        {ask("largest", "", "Peru", {"Chad", "Poland", "Austria"}), "Chad is not clearly beaten"},
        {ask("smallest", "", "Poland", {"Chad", "Peru", "Austria"}), "Austria is not clearly beaten"},
        {ask("largest", "", "Peru", {"Serbia", "Poland", "Austria"}), "a figure is missing"},
    };
    // Other faults may be reported beside the expected one.
    for (const auto& [question, fault] : cases)
        EXPECT_THAT(faultsOfFacts(question, world), Contains(HasSubstr(fault)));
}

TEST(QuestionBank, ThinFilesRepeatsAndLopsidedLandmarksAreReported) {
    std::vector<Question> bank;
    for (int i = 0; i < 20; ++i) {
        // Peru is the answer five times, which is too often, and Chad four times, which is not.
        // The other eleven are different names, and thirteen countries among twenty questions are
        // still too few.
        const std::string country = i < 5 ? "Peru" : i < 9 ? "Chad" : std::to_string(i);
        bank.push_back(ask("landmark", "", country, {}, "picture" + std::to_string(i)));
        // All twenty are hard, so the hard file is just full enough, the easy one is empty, and
        // the category as a whole stays under 75.
        bank.back().category = kLandmarkCategory;
    }
    // Adds the same question twice, for the report of repeats.
    bank.insert(bank.end(), 2, ask("borders", "Romania", "Serbia"));

    const std::vector<std::string> faults = faultsOfBank(bank);

    for (const char* fault :
         {"borders/Romania/Serbia: it is asked twice", "pelvaro_easy_landmark: fewer than 20",
          "_landmark: fewer than 75", "Peru is the answer too often", "too few countries"}) {
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
    }
    EXPECT_THAT(faults, Not(Contains(HasSubstr("Chad"))));
    EXPECT_THAT(faults, Not(Contains(HasSubstr("pelvaro_hard_landmark: fewer"))));
}

TEST(WrongAnswers, AreTheNearestThatAreFairAndReadDifferently) {
    const World world = smallWorld();
    // Hungary is the subject and Romania the right answer.
    Draft draft{ask("borders", "Hungary", "Romania")};
    Phrasebook book{language("en")};
    for (const auto& [name, country] : world.countries) {
        // Every country is offered, even the subject and the right answer, so that the choice
        // itself has to leave them out.
        draft.candidates.push_back(name);
        book.texts[name] = name;
    }
    // Serbia is near, but arguable as a neighbour of Hungary. Of the rest, Austria, Poland and
    // Israel are the nearest.
    EXPECT_THAT(withWrongAnswers(draft, world, {book}).wrong,
                UnorderedElementsAre("Austria", "Poland", "Israel"));

    Phrasebook muddled = book;
    // In this book Poland reads like the right answer. One such language is enough to drop it
    // everywhere, and Chad, the next nearest, moves up.
    muddled.texts["Poland"] = "Romania";
    EXPECT_THAT(withWrongAnswers(draft, world, {book, muddled}).wrong,
                UnorderedElementsAre("Austria", "Israel", "Chad"));
}

TEST(QuestionWording, FillsTheFrameAndCapitalises) {
    const Question question = ask("spoken", "Alps", "French", {"German"});
    Phrasebook book{language("fr"),
                    {{"spoken", "{} ?"}, {"Alps", "Alpes"}, {"French", "français"}, {"German", "énigme"}},
                    {{"Alps", "les Alpes"}}};

    // The name in the frame comes from the second table, with its article, and not from the plain
    // "Alpes". The first letter is made a capital even when it has an accent, and the right answer
    // stands first.
    const Wording wording = wordingOf(question, book);
    EXPECT_EQ(wording.text, "Les\u00A0Alpes ?");  // a name is kept on one line
    EXPECT_THAT(wording.answers, ElementsAre("Français", "Énigme"));

    // A frame without a place for the subject is an error, as is a topic without any frame.
    book.texts["spoken"] = "Sans nom ?";
    EXPECT_THROW(wordingOf(question, book), std::runtime_error);
    EXPECT_THROW(wordingOf(ask("unknown", "", "French"), book), std::runtime_error);
}

TEST(QuestionWording, LeavesNoQuestionMarkAloneOnALine) {
    const auto worded = [](const std::string& frame, const std::string& shorter = "") {
        Phrasebook book{language("zh"), {{"frame", frame}, {"Japan", "日本"}}};
        // Without a shorter frame the key is left out altogether, so the case of a language that
        // has none is tested too.
        if (!shorter.empty()) book.texts["frame" + std::string(kShorterFrame)] = shorter;
        return wordingOf(ask("frame", "", "Japan"), book).text;
    };
    // A line of the card takes eleven characters. Ten and the mark just fill it, so the longer
    // frame stays although there is a shorter one.
    EXPECT_EQ(worded("一二三四五六七八九十？", "一二？"), "一二三四五六七八九十？");
    // Eleven and the mark make twelve. The mark would stand alone, and with no shorter frame to
    // turn to, it is dropped.
    EXPECT_EQ(worded("一二三四五六七八九十一？"), "一二三四五六七八九十一");
    // The same twelve, but now the shorter frame fits on one line with its mark and is taken.
    EXPECT_EQ(worded("一二三四五六七八九十一？", "一二三四五六七八九十？"), "一二三四五六七八九十？");
    // Thirteen leave a character beside the mark on the second line, so nothing stands alone; the
    // shorter frame wins because it saves the line.
    EXPECT_EQ(worded("一二三四五六七八九十一二？", "一二三四五六七八九十？"), "一二三四五六七八九十？");
    // The shorter frame also comes to twelve and helps nothing, so the longer one stays and loses
    // its mark.
    EXPECT_EQ(worded("一二三四五六七八九十一？", "二三四五六七八九十一二？"), "一二三四五六七八九十一");
    // The shorter one saves a line, and still leaves the mark alone.
    EXPECT_EQ(worded("一二三四五六七八九十一二三四五六七八九十一二三？", "一二三四五六七八九十一？"),
              "一二三四五六七八九十一");
}

TEST(QuestionWording, TakesTheShorterFrameOrMovesTheNameWhereThatKeepsItOrAJapaneseWordWhole) {
    const auto worded = [](std::string_view code, const std::string& name, const std::string& frame,
                           const std::string& shorter) {
        Phrasebook book{language(code), {{"frame", frame}, {"frame" + std::string(kShorterFrame), shorter}}};
        // The subject has one fixed key, whatever name it is given, so each case can try a name of
        // another length.
        book.texts["Yuan"] = name;
        book.texts["China"] = "中国";
        return wordingOf(ask("frame", "Yuan", "China"), book).text;
    };
    // Both take two lines, but only the longer one cuts the name: "以下哪个国家的货币是人 / 民币？".
    EXPECT_EQ(worded("zh", "人民币", "以下哪个国家的货币是{}？", "以下哪国的货币是{}？"),
              "以下哪国的货币是人民币");
    // Or a Japanese word: "次のうちスペイン語が公 / 用語の国は？".
    EXPECT_EQ(worded("jp", "スペイン語", "次のうち{}が公用語の国は？", "{}が公用語の国は？"),
              "スペイン語が公用語の国は？");
    // A cut word is better than a cut name: "ニュージーランドの公用 / 語は？".
    EXPECT_EQ(worded("jp", "ニュージーランド", "次のうち{}の公用語はどれ？", "{}の公用語は？"),
              "ニュージーランドの公用語は？");
    // Where neither keeps the name whole, it starts the next line behind a blank that the card does not show.
    EXPECT_EQ(worded("zh", "尼斯湖", "在以下哪个国家能见到{}？", "在以下哪个国家能见到{}？"),
              "在以下哪个国家能见到\u3000尼斯湖？");
    // Where the longer one keeps them whole, or neither can, the longer one stays.
    EXPECT_EQ(worded("zh", "元", "一二三四{}五六七八九十一二？", "一{}二三四五六七八九十一？"),
              "一二三四元五六七八九十一二？");
    // The name has twelve characters, one more than a line takes. No frame and no blank can keep
    // it whole, so the longer frame is used as it is.
    EXPECT_EQ(worded("zh", "一二三四五六七八九十一二", "以下{}？", "以{}？"),
              "以下一二三四五六七八九十一二？");
}

TEST(QuestionWording, EachFaultIsReported) {
    const Wording english{"Which one?"};
    const std::string longWord(22, 'x');
    std::string sixLines = longWord;
    // Adds five more words to the first. Two of them are too long for one line, so each takes its
    // own.
    for (int line = 1; line < 6; ++line) sixLines += " " + longWord;

    // Each wording breaks one rule only. An answer gives the subject away when it contains it or
    // shares a long enough beginning: "Portugiesisch" has six letters in common with "Portugal",
    // and the Chinese pair its first three characters. Capitals make no difference, as
    // "italienisch" shows. English counts as left over when the text equals the English one, or
    // when Latin letters stand in a Russian answer.
    const std::tuple<const char*, Wording, const char*> cases[] = {
        {"de", {"Was?", "", {"Wien", "Rom", "Rom"}}, "read the same"},
        {"de", {"Was?", "Kuwait", {"Kuwait-Stadt"}}, "gives away"},
        {"de", {"Was?", "Italien", {"italienisch"}}, "gives away"},
        {"de", {"Was?", "Portugal", {"Portugiesisch"}}, "gives away"},
        {"zh", {"哪个？", "孟加拉国", {"孟加拉语"}}, "gives away"},
        {"de", {"Which one?", "", {"Wien"}}, "English is left"},
        {"ru", {"Что?", "", {"Вена", "Rome"}}, "English is left"},
        {"de", {sixLines, "", {"Wien"}}, "too long for the card"},
        {"de", {"Was?", "", {sixLines}}, "too long for a button"},
    };
    for (const auto& [code, wording, fault] : cases) {
        // ElementsAre with one matcher also fails if a second fault is reported.
        EXPECT_THAT(faultsOfWording(wording, language(code), english), ElementsAre(HasSubstr(fault)));
    }
    // The counterpart of the cases above: "Belgien" and "Belgrad" share only four letters, which
    // must not count as giving the answer away.
    EXPECT_THAT(faultsOfWording({"Was?", "Belgien", {"Brüssel", "Belgrad"}}, language("de"), english),
                IsEmpty());
}

TEST(Translations, TheStarServesOnlyOtherLatinScriptLanguages) {
    const auto translated = [](std::string_view code, const std::string& cell) {
        // Starts from "none", so a result of "none" shows that the row did not touch the text.
        std::map<std::string, std::string> texts{{"Nile", "none"}};
        addTranslations(texts, {{"rivers.tsv:1", {"Nile", "*=Nil", cell}}}, language(code));
        return texts["Nile"];
    };
    // A form given for the language itself goes before the star, and one entry may serve several
    // codes.
    EXPECT_EQ(translated("it", "es,it=Nilo"), "Nilo");
    EXPECT_EQ(translated("de", "es,it=Nilo"), "Nil");
    // English and Russian keep what they had: the star serves neither the source language nor
    // another script.
    EXPECT_EQ(translated("en", "es,it=Nilo"), "none");
    EXPECT_EQ(translated("ru", "es,it=Nilo"), "none");
    // The cell is checked whichever language is asked for. An entry for sv, or one without an
    // equals sign, throws here, although the star could have served German.
    EXPECT_THROW(translated("de", "sv=Nilen"), std::runtime_error);
    EXPECT_THROW(translated("de", "Nilen"), std::runtime_error);
}

}  // namespace
}  // namespace bake
