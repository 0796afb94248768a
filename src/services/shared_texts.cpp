/*
 * Checks and shortens a player's name for sharing, and lays out a question with its answers as one
 * text.
 */
#include "services/shared_texts.h"

#include <algorithm>

#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/components/text_layout.h"

namespace pelvaro {

std::optional<std::string> readableName(std::string_view given, std::size_t longest) {
    std::string name(given);
    std::erase(name, kCoinMark);
    const std::u32string characters = decodeUtf8(name);
    const bool isControl = std::ranges::any_of(characters, [](char32_t c) { return c < U' ' || c == 0x7F; });
    // Broken UTF-8 does not survive decoding and encoding again, so a difference from the given
    // bytes gives it away.
    if (trim(name).empty() || isControl || encodeUtf8(characters) != name) return std::nullopt;
    return firstCharacters(name, longest);
}

std::string SharedQuestionText(const std::array<std::string, 7>& pitanje, Random& random) {
    constexpr int kAnswers = 4;
    constexpr int kFirstAnswer = 2;
    int answer = random.range(0, kAnswers);
    std::string text = pitanje[1];
    for (const char* letter : {"A. ", "   B. ", "  C. ", "  D. "}) {
        // The start is random but the cyclic order is kept: from 2, A to D take pitanje[5], [2],
        // [3] and [4].
        answer = (answer + 1) % kAnswers;
        text += letter + pitanje[kFirstAnswer + answer];
    }
    return text;
}

}  // namespace pelvaro
