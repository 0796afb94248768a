/*
 * Turns right-to-left texts around for meshes that draw from left to right. A text comes in
 * through setText, which stores it in the mesh and then calls ReorderTexts on the object's script,
 * if it has one. That replaces the mesh's text with its reversed form, so the reading order is no
 * longer kept anywhere in the mesh.
 */
#include "content/arabian_script.h"

#include <algorithm>

#include "content/language.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

// Western, Arabic-Indic and Persian digits.
bool isDigit(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= 0x660 && character <= 0x669) ||
           (character >= 0x6F0 && character <= 0x6F9);
}

std::string reverseLine(std::string_view text) {
    std::u32string line = decodeUtf8(text);
    std::ranges::reverse(line);
    for (auto end = line.begin(); end != line.end();) {
        // Reversing the line turned the numbers round too, so each run of digits is turned back:
        // "ab 12" becomes "21 ba", then "12 ba". With no digit left, both ends are line.end() and
        // the loop stops.
        const auto begin = std::find_if(end, line.end(), isDigit);
        end = std::find_if_not(begin, line.end(), isDigit);
        std::reverse(begin, end);
    }
    return encodeUtf8(line);
}

}  // namespace

std::string reverseLines(std::string_view text) {
    std::string reversed;
    for (const std::string& line : split(text, "\n")) reversed += reverseLine(line) + '\n';
    // If there is nothing but line breaks, the search gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    reversed.erase(reversed.find_last_not_of('\n') + 1);
    return reversed;
}

ArabianScript::ArabianScript(Object& object, const Language& language) : Script(object), language_(language) {
    expose("ReorderTexts", [this] { ReorderTexts(); });
}

void ArabianScript::ReorderTexts() {
    auto* ves = object().tryGet<TextMesh>();
    if (ves == nullptr) return;
    if (language_.isRightToLeft()) {
        ves->text = reverseLines(ves->text);
        if (ves->alignment == TextAlignment::Left) {
            resetAligment_ = true;
            ves->alignment = TextAlignment::Center;
        }
    } else if (resetAligment_) {
        // Only a centring made above is undone; a mesh that was centred from the start stays so.
        resetAligment_ = false;
        ves->alignment = TextAlignment::Left;
    }
}

void setText(TextMesh& mesh, std::string text) {
    mesh.text = std::move(text);
    // Not by a message, which would pass over a text that is inactive for now.
    if (auto* script = mesh.object().tryGet<ArabianScript>()) script->ReorderTexts();
}

}  // namespace pelvaro
