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
// "_city" and so on. For a picture question it is also the folder of the picture.
constexpr std::string_view categoryKey(QuestionCategory category) {
    constexpr std::array<std::string_view, 6> kKeys{"_language", "_city",   "_teritory",
                                                    "_flag",     "_dopuna", "_landmark"};
    return kKeys.at(static_cast<std::size_t>(category));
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
