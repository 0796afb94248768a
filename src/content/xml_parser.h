#pragma once

#include <optional>
#include <string_view>

#include "content/question_bags.h"
#include "platform/scene/script.h"

namespace pelvaro {

// The question bank. It sits beside the scene's controller, and restores the bags as a match starts.
class XMLParser : public Script {
public:
    XMLParser(Object& object, const Language& language, QuestionBags& bags)
        : Script(object), language_(language), bags_(bags) {}

    void onStart() override;

    // `tezina` is the difficulty: 1 is easy, 2 is medium and any other is hard.
    QuestionRecord returnQuestion(int tezina);
    void saveLists();

private:
    QuestionCategory drawCategory();
    std::optional<QuestionRecord> drawRecord(std::string_view folderCode, Difficulty difficulty,
                                             QuestionCategory category);

    const Language& language_;
    QuestionBags& bags_;
    int brojPrethodnihTipPitanja_ = 0;                     // questions in a row of the previous category
    std::optional<QuestionCategory> prethodniTipPitanja_;  // the previous question's category
};

}  // namespace pelvaro
