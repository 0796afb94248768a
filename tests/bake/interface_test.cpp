#include <gmock/gmock.h>

#include <algorithm>

#include "bake/interface/layout.h"
#include "bake/interface/texts.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const Language& language(std::string_view code) {
    return *std::ranges::find(kLanguages, code, &Language::code);
}

// Every text is the start of its own key.
std::vector<Row> completeTable() {
    std::vector<Row> rows;
    for (const TextSlot& slot : textSlots(language("en"))) {
        const std::string key(slot.key);
        if (!key.empty()) rows.push_back({"table", {key, key.substr(0, 6)}});
    }
    return rows;
}

TEST(InterfaceTexts, StandWhereTheGameReadsThem) {
    const std::vector<std::string> english = arrangeTexts(completeTable(), language("en"));
    ASSERT_EQ(english.size(), 51);
    EXPECT_EQ(english[35], "comple");
    EXPECT_EQ(english[42], "rate");
    EXPECT_EQ(english[49], "log-in");
    EXPECT_EQ(english[50], "more-g");

    const std::vector<std::string> russian = arrangeTexts(completeTable(), language("ru"));
    EXPECT_EQ(russian[49], "more-g");
    EXPECT_EQ(russian[50], "log-in");
}

TEST(InterfaceTexts, AFaultyTableIsRefusedWithTheKey) {
    const auto expectRefusal = [](const std::vector<std::string>& firstRow, const std::string& message) {
        std::vector<Row> rows = completeTable();
        rows.erase(rows.begin());
        if (!firstRow.empty()) rows.push_back({"table", firstRow});
        EXPECT_THAT([&] { arrangeTexts(rows, language("en")); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    };
    expectRefusal({}, "main-menu is missing");
    expectRefusal({"mian-menu", "Menu"}, "unknown text mian-menu");
    expectRefusal({"winner", "Winner"}, "winner is given twice");
    expectRefusal({"main-menu", "All the way back to the menu"}, "main-menu takes 2 lines");
}

TEST(InterfaceTexts, LinesAreCountedAsTheGameWraps) {
    EXPECT_EQ(wrappedLines("four four", 10, language("en")), 1);
    EXPECT_EQ(wrappedLines("four four", 9, language("en")), 2);
    EXPECT_EQ(wrappedLines("a overlong b", 5, language("en")), 3);
    EXPECT_EQ(wrappedLines("一二三四五六七", 8, language("zh")), 1);
    EXPECT_EQ(wrappedLines("一二三四五六七八", 8, language("zh")), 2);
}

}  // namespace
}  // namespace bake
