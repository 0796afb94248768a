/*
 * Checks the tables of interface and host texts: where each text lands, which tables are refused
 * and with what message, and that the baked files exist for the languages of the game. Most tests
 * start from completeTable, a table without faults, and change one row, so that the message under
 * test comes from that row. The arrange functions throw on a bad table, and the tests match a part
 * of the message. The last test fixes the rule for counting lines on which the refusals for length
 * rest.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "bake/interface/layout.h"
#include "bake/interface/texts.h"
#include "content/host_texts.h"
#include "content/interface_texts.h"
#include "support/folders.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The code must be one in kLanguages, as the result of the search is dereferenced without a check.
const Language& language(std::string_view code) {
    return *std::ranges::find(kLanguages, code, &Language::code);
}

// Every text is the start of its own key.
std::vector<Row> completeTable() {
    std::vector<Row> rows;
    for (const TextSlot& slot : textSlots(language("en"))) {
        const std::string key(slot.key);
        // Slots without a key get no row. Six characters are short enough to fit, and still tell
        // the texts apart: "rate" stays whole, while a longer key is cut, as in "comple".
        if (!key.empty()) rows.push_back({"table", {key, key.substr(0, 6)}});
    }
    return rows;
}

TEST(InterfaceTexts, StandWhereTheGameReadsThem) {
    const std::vector<std::string> english = arrangeTexts(completeTable(), language("en"));
    // The game reads by index, so a text added or moved changes what the numbers below must be.
    ASSERT_EQ(english.size(), 51);
    EXPECT_EQ(english[35], "comple");
    EXPECT_EQ(english[42], "rate");
    EXPECT_EQ(english[49], "log-in");
    EXPECT_EQ(english[50], "more-g");

    const std::vector<std::string> russian = arrangeTexts(completeTable(), language("ru"));
    // Russian has the last two texts the other way round.
    EXPECT_EQ(russian[49], "more-g");
    EXPECT_EQ(russian[50], "log-in");
}

TEST(InterfaceTexts, AFaultyTableIsRefusedWithTheKey) {
    const auto expectRefusal = [](const std::vector<std::string>& firstRow, const std::string& message) {
        std::vector<Row> rows = completeTable();
        // The first row is that of main-menu, as the first case shows. The table therefore lacks
        // it in the next two cases as well, and the unknown or repeated key must be reported ahead
        // of the missing one.
        rows.erase(rows.begin());
        // An empty row stands for adding nothing, which leaves the gap itself as the fault.
        if (!firstRow.empty()) rows.push_back({"table", firstRow});
        EXPECT_THAT([&] { arrangeTexts(rows, language("en")); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    };
    expectRefusal({}, "main-menu is missing");
    expectRefusal({"mian-menu", "Menu"}, "unknown text mian-menu");
    expectRefusal({"winner", "Winner"}, "winner is given twice");
    expectRefusal({"main-menu", "All the way back to the menu"}, "main-menu takes 2 lines");
}

// Chinese breaks anywhere, and so does the wrap of a word that does not fit.
TEST(InterfaceTexts, LeaveNoMarkAloneOnALineInAnyPlaceThatShowsThem) {
    const auto tableWith = [](const std::string& key, const std::string& text, std::string_view code) {
        std::vector<Row> rows = completeTable();
        // Replaces the text of an existing row; the key must be in the table, because the search
        // result is used unchecked.
        std::ranges::find_if(rows, [&](const Row& row) { return row.at(0) == key; })->cells.at(1) = text;
        return arrangeTexts(rows, language(code));
    };
    // Seven characters go on a line at a width of 8, so these fourteen make two full lines, each
    // with its mark at the end.
    EXPECT_NO_THROW(tableWith("rate", "喜欢这款游戏？请给我们评分！", "zh"));
    struct Refused {
        std::string key, text, code, message;
    };
    // One character more in the Chinese text makes fifteen: two lines of seven, and the last mark
    // alone on a third. In the English one the word takes twelve of the places at 13, and the
    // blank and the mark no longer fit behind it.
    const std::vector<Refused> refused{
        {"rate", "喜欢这款游戏吗？请给我们评分！", "zh", "rate leaves a mark alone on a line, at 8 a line"},
        // Fits the achievement's tile, not the menu's tooltip.
        {"goal-first-win", "Winwinwinwin !", "en", "goal-first-win leaves a mark alone on a line, at 13"},
    };
    for (const Refused& row : refused) {
        EXPECT_THAT([&] { tableWith(row.key, row.text, row.code); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(row.message)))
            << row.text;
    }
}

TEST(HostTexts, StandInTheGamesOrderWithRoomForTwoLinesAndAPlaceForTheName) {
    const auto hostTable = [](const std::string& greeting, const std::string& copied) {
        return std::vector<Row>{{"t", {"type-your-name", "Type"}},  {"t", {"greeting", greeting}},
                                {"t", {"copied", copied}},          {"t", {"not-copied", "No"}},
                                {"t", {"no-offers", "None"}},       {"t", {"no-web-page", "No page"}},
                                {"t", {"no-browser", "No browser"}}};
    };
    const std::vector<std::string> texts = arrangeHostTexts(hostTable("Hi, @!", "Copied"), language("en"));
    // The enumerator is the index, so this follows the order of HostText and not that of the rows.
    EXPECT_EQ(texts.at(static_cast<std::size_t>(pelvaro::HostText::Greeting)), "Hi, @!");
    EXPECT_EQ(texts.at(static_cast<std::size_t>(pelvaro::HostText::TypeYourName)), "Type");

    const std::string twoLines(60, 'x');
    const std::string twoWideLines = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    // A second line is allowed; the refused cases below need a third.
    EXPECT_NO_THROW(arrangeHostTexts(hostTable("@", "Copied " + std::string(40, 'x')), language("en")));
    struct Refused {
        std::string code, greeting, copied, message;
    };
    // The greeting needs its @ exactly once, so none and two are refused alike. The Chinese text
    // has sixty characters and no blank, which shows that lines are also counted where there is no
    // space to break at.
    const std::vector<Refused> refused{
        {"en", "Hi!", "Copied", "greeting must have one @"},
        {"en", "@ and @", "Copied", "greeting must have one @"},
        {"en", "@", "Copied " + twoLines + " " + twoLines, "copied takes 3 lines"},
        {"zh", "@", twoWideLines + twoWideLines, "copied takes 3 lines"},
    };
    for (const Refused& table : refused) {
        EXPECT_THAT([&] { arrangeHostTexts(hostTable(table.greeting, table.copied), language(table.code)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(table.message)))
            << table.code << ' ' << table.greeting;
    }
}

// The game, the tables and the flags list the languages each on their own.
TEST(InterfaceTexts, AreBakedWithAFlagForEveryLanguageOfTheGame) {
    for (const std::string_view code : pelvaro::kLanguageCodes) {
        EXPECT_TRUE(
            std::filesystem::exists(pelvaro::bakedAssets() / "ui/languages" / (std::string(code) + ".png")))
            << code;
        // It has a flag of its own but no entry to look up in kLanguages, so the check of the
        // texts is skipped.
        if (code == "_en2") continue;  // English under another flag
        const auto folder = std::ranges::find(kLanguages, code, &Language::gameCode);
        // Stops here if the language is missing, before folder is dereferenced.
        ASSERT_NE(folder, kLanguages.end()) << code;
        EXPECT_TRUE(
            std::filesystem::exists(pelvaro::bakedAssets() / folder->asset(pelvaro::kInterfaceTextsResource)))
            << code;
    }
}

TEST(InterfaceTexts, LinesAreCountedAsTheGameWraps) {
    // A line must stay shorter than the width: these nine characters fit at 10 and break at 9. The
    // Chinese pair below shows the same, with seven fitting at 8 and eight not.
    EXPECT_EQ(wrappedLines("four four", 10, language("en")), 1);
    EXPECT_EQ(wrappedLines("four four", 9, language("en")), 2);
    EXPECT_EQ(wrappedLines("a overlong b", 5, language("en")), 3);
    EXPECT_EQ(wrappedLines("一二三四五六七", 8, language("zh")), 1);
    EXPECT_EQ(wrappedLines("一二三四五六七八", 8, language("zh")), 2);
}

}  // namespace
}  // namespace bake
