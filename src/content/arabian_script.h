#pragma once

#include <string>
#include <string_view>

#include "platform/scene/script.h"

namespace pelvaro {

class Language;
class TextMesh;

// Reverses each line, but not a run of digits, and drops the line breaks at the end.
std::string reverseLines(std::string_view text);

// Text meshes draw from left to right, so an Arabic text is reversed once it has been set.
class ArabianScript : public Script {
public:
    ArabianScript(Object& object, const Language& language);

    // Every delivery reverses the text again.
    void ReorderTexts();

private:
    const Language& language_;
    bool resetAligment_ = false;  // the text was aligned left before it was centred for Arabic
};

// Sets a text and delivers "ReorderTexts" to it, once. A text that is only ever set this way reads correctly
// whatever came before, provided that nothing broadcasts the message over it.
void setText(TextMesh& mesh, std::string text);

}  // namespace pelvaro
