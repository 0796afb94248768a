#include <gmock/gmock.h>

#include "content/joined_arabic.h"

namespace pelvaro {
namespace {

// "سامي" in its joined forms, as it is drawn from the left: final yeh, initial meem, final alef, initial
// seen.
constexpr const char* kSamiDrawn = "\uFEF2\uFEE3\uFE8E\uFEB3";

TEST(PlayersText, IsDrawnJoinedAndFromTheRightWhereItIsArabic) {
    const std::pair<const char*, std::string> cases[] = {
        {"Sam 12", "Sam 12"},  // as it is, without Arabic
        {"Ђорђе", "Ђорђе"},
        {"", ""},
        {"سامي", kSamiDrawn},
        {"سامي 12", std::string("12 ") + kSamiDrawn},  // numbers keep their order
        {"Sam سامي", std::string("Sam ") + kSamiDrawn},
        {"سامي\nSam", std::string(kSamiDrawn) + "\nSam"},
    };
    for (const auto& [typed, drawn] : cases) EXPECT_EQ(inDrawingOrder(typed), drawn) << typed;
}

TEST(PlayersText, IsReadFromTheRightWhenItsFirstLetterIsArabic) {
    EXPECT_TRUE(readsRightToLeft("سامي Sam"));
    EXPECT_TRUE(readsRightToLeft("12 سامي"));
    EXPECT_FALSE(readsRightToLeft("Sam سامي"));
    EXPECT_FALSE(readsRightToLeft("12"));
    EXPECT_FALSE(readsRightToLeft(""));
}

}  // namespace
}  // namespace pelvaro
