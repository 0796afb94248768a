#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/questions/phrasebook.h"
#include "bake/questions/question.h"

namespace bake {

// A question in one language.
struct Wording {
    std::string text;
    std::string subject;               // the name in the text
    std::vector<std::string> answers;  // the right one first
};

// A frame's key with this after it names a shorter wording, taken where it needs fewer lines on the card, or
// as many lines and cuts fewer words.
inline constexpr std::string_view kShorterFrame = " (shorter)";

// Throws std::runtime_error if a translation is missing, or a frame has no place for the subject.
Wording wordingOf(const Question& question, const Phrasebook& book);

// What is wrong with a wording: equal answers, an answer given away, English left in it, or too much text.
std::vector<std::string> faultsOfWording(const Wording& wording, const Language& language,
                                         const Wording& english);

}  // namespace bake
