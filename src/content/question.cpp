/*
 * Names question files: Easy and City give "pelvaro_easy_city", which languageResource combines
 * with the language's folder.
 */
#include "content/question.h"

#include "content/xml_resource.h"

namespace pelvaro {

std::string difficultyWord(Difficulty difficulty) {
    constexpr std::array kWords{"easy", "medium", "hard"};
    // In the order of Difficulty; at() throws std::out_of_range beyond it.
    return kWords.at(static_cast<std::size_t>(difficulty));
}

std::string questionFile(std::string_view folderCode, Difficulty difficulty, QuestionCategory category) {
    return languageResource(folderCode,
                            "pelvaro_" + difficultyWord(difficulty) + std::string(categoryKey(category)));
}

}  // namespace pelvaro
