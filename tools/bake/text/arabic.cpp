#include "bake/text/arabic.h"

#include <algorithm>

#include "content/joined_arabic.h"
#include "platform/base/strings.h"

namespace bake {
namespace {

bool isDigit(char32_t point) { return (point >= '0' && point <= '9') || (point >= U'٠' && point <= U'٩'); }

template <typename InRun>
void reverseRuns(std::u32string& text, InRun inRun) {
    for (std::size_t start = 0; start < text.size(); ++start) {
        std::size_t end = start;
        while (end < text.size() && inRun(end)) ++end;
        std::reverse(text.begin() + static_cast<std::ptrdiff_t>(start),
                     text.begin() + static_cast<std::ptrdiff_t>(end));
        start = end;
    }
}

std::u32string joinLine(std::u32string_view line) {
    pelvaro::JoinedLine joined = pelvaro::joinArabic(line, true);
    std::u32string& text = joined.text;
    // What reads from the left gets the game's own reversal in advance, and the two cancel out.
    reverseRuns(text, [&](std::size_t i) { return joined.levels[i] % 2 == 0; });
    reverseRuns(text, [&](std::size_t i) { return isDigit(text[i]); });
    return text;
}

}  // namespace

std::string joinArabic(std::string_view utf8) {
    const std::size_t lineEnd = utf8.find('\n');
    std::string joined = pelvaro::encodeUtf8(joinLine(pelvaro::decodeUtf8(utf8.substr(0, lineEnd))));
    if (lineEnd != std::string_view::npos) joined += '\n' + joinArabic(utf8.substr(lineEnd + 1));
    return joined;
}

}  // namespace bake
