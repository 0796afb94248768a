#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/question.h"

namespace bake {

using pelvaro::Difficulty;
using pelvaro::kDifficulties;

// The game's category keys. "dopuna" is Serbian for "supplement": the mixed text questions.
inline constexpr std::string_view kCityCategory = pelvaro::categoryKey(pelvaro::QuestionCategory::City);
inline constexpr std::string_view kFlagCategory = pelvaro::categoryKey(pelvaro::QuestionCategory::Flag);
inline constexpr std::string_view kLandmarkCategory =
    pelvaro::categoryKey(pelvaro::QuestionCategory::Landmark);
inline constexpr std::string_view kLanguageCategory =
    pelvaro::categoryKey(pelvaro::QuestionCategory::Language);
inline constexpr std::string_view kMapCategory = pelvaro::categoryKey(pelvaro::QuestionCategory::Teritory);
inline constexpr std::string_view kMixedCategory = pelvaro::categoryKey(pelvaro::QuestionCategory::Dopuna);

inline constexpr std::size_t kWrongAnswers = 3;

// A question in no language yet. Subject and answers are the English names that the fact tables use.
struct Question {
    std::string_view category;
    Difficulty difficulty = Difficulty::Easy;
    std::string topic;    // the facts that decide what is right
    std::string frame;    // the key of its wording
    std::string subject;  // what goes into the frame, if anything
    std::string right;
    std::vector<std::string> wrong;
    std::string picture;

    const std::string& about() const { return picture.empty() ? subject : picture; }
    // Unique, and the same in every language.
    std::string name() const { return frame + "/" + about() + "/" + right; }
    bool isIn(std::string_view fileCategory, Difficulty fileDifficulty) const {
        return category == fileCategory && difficulty == fileDifficulty;
    }
};

// The name of a question file, without its extension.
inline std::string fileName(std::string_view category, Difficulty difficulty) {
    return "pelvaro_" + pelvaro::difficultyWord(difficulty) + std::string(category);
}

}  // namespace bake
