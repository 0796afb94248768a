#include "services/shared_texts.h"

#include "platform/base/random.h"

namespace pelvaro {

std::string SharedQuestionText(const std::array<std::string, 7>& pitanje, Random& random) {
    constexpr int kAnswers = 4;
    constexpr int kFirstAnswer = 2;
    int answer = random.range(0, kAnswers);
    std::string text = pitanje[1];
    for (const char* letter : {"A. ", "   B. ", "  C. ", "  D. "}) {
        answer = (answer + 1) % kAnswers;
        text += letter + pitanje[kFirstAnswer + answer];
    }
    return text;
}

}  // namespace pelvaro
