#include <gtest/gtest.h>

#include "desktop/services/plain_letters.h"

namespace pelvaro {
namespace {

TEST(PlainLetters, UndoTheJoinedFormsOfArabicAndLeaveTheRestAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"\uFEE3\uFEBC\uFEAE؟", "مصر؟"},  // initial, medial and final form
        {"\uFEFB", "لا"},                 // a ligature gives its two letters
        {"A. \uFE8D\uFEDF\uFEE4\uFED0\uFEAE\uFE8F  B. Mali", "A. المغرب  B. Mali"},
        {"这是哪个国家的国旗？", "这是哪个国家的国旗？"},  // full-width forms of other scripts stay
        {"Côte d’Ivoire", "Côte d’Ivoire"},
    };
    for (const auto& [joined, plain] : cases) EXPECT_EQ(withPlainLetters(joined), plain) << joined;
}

}  // namespace
}  // namespace pelvaro
