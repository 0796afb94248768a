#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pelvaro {

enum class Difficulty { Easy, Medium, Hard };
// Dopuna is the category of plain text questions.
enum class QuestionCategory { Language, City, Teritory, Flag, Dopuna, Landmark };

inline constexpr std::array kDifficulties{Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};
inline constexpr std::array kQuestionCategories{QuestionCategory::Language, QuestionCategory::City,
                                                QuestionCategory::Teritory, QuestionCategory::Flag,
                                                QuestionCategory::Dopuna,   QuestionCategory::Landmark};

// "easy", "medium" or "hard".
std::string difficultyWord(Difficulty difficulty);
// What each category is called, in the order of QuestionCategory.
struct CategoryNames {
    std::string_view key;  // of its files; for a picture question also the folder of the picture
    std::string_view bag;  // in the stored names of its bags
};
inline constexpr std::array<CategoryNames, kQuestionCategories.size()> kCategoryNames{
    {{"_language", "Language"},
     {"_city", "City"},
     {"_teritory", "Teritory"},
     {"_flag", "Flags"},
     {"_dopuna", "Dopuna"},
     {"_landmark", "Landmarks"}}};

// "_city" and so on.
constexpr std::string_view categoryKey(QuestionCategory category) {
    return kCategoryNames.at(static_cast<std::size_t>(category)).key;
}
// Where the picture of a picture question is, without its file's ending.
inline std::string picturePath(std::string_view categoryKey, std::string_view picture) {
    return std::string(categoryKey) + "/" + std::string(picture);
}
inline std::string picturePath(QuestionCategory category, std::string_view picture) {
    return picturePath(categoryKey(category), picture);
}
// The resource that holds these questions.
std::string questionFile(std::string_view folderCode, Difficulty difficulty, QuestionCategory category);

struct QuestionRecord {
    std::string category;  // its key
    std::string question;
    std::string correctAnswer;
    std::array<std::string, 3> wrongAnswers;
    std::string picture;

    // All of the above, in that order.
    std::array<std::string, 7> texts() const {
        return {category,        question,        correctAnswer, wrongAnswers[0],
                wrongAnswers[1], wrongAnswers[2], picture};
    }
};

}  // namespace pelvaro
