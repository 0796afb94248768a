#include "bake/text/arabic.h"

#include "content/arabian_script.h"
#include "content/joined_arabic.h"
#include "platform/base/strings.h"

namespace bake {
namespace {

// The game turns each line around as it sets it, keeping runs of digits in order. So a line is written in the
// order in which it is drawn, joined, and then turned around by the same rule, which the game's turn undoes.
std::string joinLine(std::string_view line) {
    return pelvaro::reverseLines(
        pelvaro::encodeUtf8(pelvaro::inVisualOrder(pelvaro::decodeUtf8(line), true)));
}

}  // namespace

std::string joinArabic(std::string_view utf8) {
    const std::size_t lineEnd = utf8.find('\n');
    std::string joined = joinLine(utf8.substr(0, lineEnd));
    if (lineEnd != std::string_view::npos) joined += '\n' + joinArabic(utf8.substr(lineEnd + 1));
    return joined;
}

}  // namespace bake
