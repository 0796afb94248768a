#include "bake/text/arabic.h"

#include <fribidi.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/base/strings.h"

namespace bake {
namespace {

bool isDigit(FriBidiChar point) { return (point >= '0' && point <= '9') || (point >= U'٠' && point <= U'٩'); }

bool isVowelMark(FriBidiChar point) { return fribidi_get_bidi_type(point) == FRIBIDI_TYPE_NSM; }

// Shaping leaves a filler where two letters became one ligature.
bool isInvisible(FriBidiChar point) {
    return point == FRIBIDI_CHAR_FILL || (point >= 0x200B && point <= 0x200F);
}

template <typename InRun>
void reverseRuns(std::span<FriBidiChar> text, InRun inRun) {
    for (std::size_t start = 0; start < text.size(); ++start) {
        std::size_t end = start;
        while (end < text.size() && inRun(end)) ++end;
        std::ranges::reverse(text.subspan(start, end - start));
        start = end;
    }
}

std::u32string joinLine(std::u32string_view line) {
    std::vector<FriBidiChar> text(line.begin(), line.end());
    std::erase_if(text, isVowelMark);
    if (text.empty()) return {};
    const auto length = static_cast<FriBidiStrIndex>(text.size());

    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                             levels.data())) {
        throw std::runtime_error("cannot find the writing directions in " + pelvaro::encodeUtf8(line));
    }

    std::vector<FriBidiArabicProp> joining(text.size());
    fribidi_get_joining_types(text.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(),
                  text.data());

    // What reads from the left gets the game's own reversal in advance, and the two cancel out.
    reverseRuns(text, [&](std::size_t i) { return !FRIBIDI_LEVEL_IS_RTL(levels[i]); });
    reverseRuns(text, [&](std::size_t i) { return isDigit(text[i]); });

    std::erase_if(text, isInvisible);
    return {text.begin(), text.end()};
}

}  // namespace

std::string joinArabic(std::string_view utf8) {
    const std::size_t lineEnd = utf8.find('\n');
    std::string joined = pelvaro::encodeUtf8(joinLine(pelvaro::decodeUtf8(utf8.substr(0, lineEnd))));
    if (lineEnd != std::string_view::npos) joined += '\n' + joinArabic(utf8.substr(lineEnd + 1));
    return joined;
}

}  // namespace bake
