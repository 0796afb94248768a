/*
 * Converts between UTF-8 and code points through FriBidi, sizing each buffer for the worst case
 * and then cutting the result to the length that FriBidi returns.
 */
#include "bake/text/utf8.h"

#include <fribidi.h>

#include <vector>

namespace bake {

std::u32string decodeUtf8(std::string_view utf8) {
    // Each code point takes at least one byte.
    std::vector<FriBidiChar> points(utf8.size() + 1);
    const FriBidiStrIndex length = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, utf8.data(), static_cast<FriBidiStrIndex>(utf8.size()), points.data());
    return {points.begin(), points.begin() + length};
}

std::string encodeUtf8(std::u32string_view codePoints) {
    constexpr std::size_t kMostBytesPerPoint = 4;
    const std::vector<FriBidiChar> points(codePoints.begin(), codePoints.end());
    // The extra byte is for the closing zero that FriBidi writes.
    std::string utf8(points.size() * kMostBytesPerPoint + 1, '\0');
    utf8.resize(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, points.data(),
                                           static_cast<FriBidiStrIndex>(points.size()), utf8.data()));
    return utf8;
}

}  // namespace bake
