/*
 * Reads the baked question files back and checks that the languages agree with each other and that
 * the pictures exist. bakedRecords turns a file into records of plain fields, by position, and
 * both tests work on those. The first field and the last are the same in every language; the last
 * names the picture in the picture categories.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "bake/questions/topics.h"
#include "bake/text/languages.h"
#include "platform/base/strings.h"
#include "support/folders.h"

namespace bake {
namespace {

using Record = std::vector<std::string>;

constexpr std::size_t kFields = 7;

// By position from the first node, as the game reads them.
std::vector<Record> bakedRecords(const Language& language, std::string_view category, Difficulty level) {
    const auto path = pelvaro::bakedAssets() / language.asset(fileName(category, level));
    // parse_full also keeps declarations, comments and processing instructions as nodes. One
    // before the root or among the fields would therefore shift the positions and show up as a
    // failure.
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(path.c_str(), pugi::parse_full)) << path;
    std::vector<Record> records;
    for (const pugi::xml_node record : document.first_child()) {
        records.emplace_back();
        for (const pugi::xml_node field : record) records.back().emplace_back(field.text().get());
    }
    // Without any, the tests that go through them would pass whatever was baked.
    EXPECT_FALSE(records.empty()) << path;
    return records;
}

// The hamza, just before this range, never joins.
bool hasUnjoinedArabic(const std::string& text) {
    // The range holds the basic letters. Joined text uses the presentation forms, which have code
    // points of their own far above it, so a letter from this range was baked without being
    // shaped.
    return std::ranges::any_of(pelvaro::decodeUtf8(text),
                               [](char32_t point) { return point >= 0x0622 && point <= 0x064A; });
}

TEST(BakedQuestions, AreTheSameRecordsInEveryLanguage) {
    for (const Category& category : kCategories) {
        for (const Difficulty level : kDifficulties) {
            const std::vector<Record> english = bakedRecords(kLanguages.front(), category.key, level);
            // The first language is compared with itself as well, which still checks its field
            // count and its letters.
            for (const Language& language : kLanguages) {
                SCOPED_TRACE(language.asset(fileName(category.key, level)));
                const std::vector<Record> records = bakedRecords(language, category.key, level);
                // Must be an ASSERT, since the loop indexes english with the same i.
                ASSERT_EQ(records.size(), english.size());
                for (std::size_t i = 0; i < records.size(); ++i) {
                    ASSERT_EQ(records[i].size(), kFields);
                    EXPECT_EQ(records[i].front(), english[i].front());
                    EXPECT_EQ(records[i].back(), english[i].back());
                    EXPECT_FALSE(std::ranges::any_of(records[i], hasUnjoinedArabic)) << records[i].front();
                }
            }
        }
    }
}

TEST(BakedQuestions, NameOnlyPicturesThatExist) {
    // One language is enough, because the test above holds the last field equal in all of them.
    for (const std::string_view category : {kFlagCategory, kLandmarkCategory, kMapCategory}) {
        for (const Difficulty level : kDifficulties) {
            for (const Record& record : bakedRecords(kLanguages.front(), category, level)) {
                // The record gives the name without its extension, so either kind of file will do.
                const std::string picture = pelvaro::bakedAssets() / category / record.back();
                EXPECT_TRUE(std::filesystem::exists(picture + ".png") ||
                            std::filesystem::exists(picture + ".jpg"))
                    << record.front();
            }
        }
    }
}

}  // namespace
}  // namespace bake
