/*
 * Uses FriBidi to join Arabic letters and to put a line into the order in which it is drawn from
 * the left. joinArabic works in reading order and gives each remaining character its embedding
 * level; reordered then turns the runs around by those levels. inVisualOrder does both for one
 * line, and inDrawingOrder applies it to those lines of a text that hold right-to-left characters.
 * readsRightToLeft only looks up the direction and changes nothing.
 */
#include "content/joined_arabic.h"

#include <fribidi.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/base/strings.h"

namespace pelvaro {
namespace {

bool isVowelMark(FriBidiChar point) { return fribidi_get_bidi_type(point) == FRIBIDI_TYPE_NSM; }

// Shaping leaves a filler where two letters became one ligature.
bool isInvisible(FriBidiChar point) {
    // The range holds the zero-width space, the joiners and the direction marks. They are dropped
    // only after shaping, because they affect how letters join and which way they run.
    return point == FRIBIDI_CHAR_FILL || (point >= 0x200B && point <= 0x200F);
}

// Still in reading order, with the embedding level of each character: odd where it runs from right to left.
struct JoinedLine {
    // Both have the same length, and reordered relies on that to look up the level by the position
    // in the text.
    std::u32string text;
    std::vector<int> levels;
};

bool hasRightToLeft(std::u32string_view line) {
    return std::ranges::any_of(line,
                               [](char32_t point) { return FRIBIDI_IS_RTL(fribidi_get_bidi_type(point)); });
}

// From the highest level down to the lowest odd one, each run at that level or above turns around.
std::u32string reordered(const JoinedLine& line) {
    std::u32string text = line.text;
    if (line.levels.empty()) return text;
    const int highest = std::ranges::max(line.levels);
    // The lowest level made odd: 0 gives 1, and 2 gives 3, in which case nothing at level 2 is
    // turned.
    const int lowestOdd = std::ranges::min(line.levels) | 1;
    // For "AB12" with levels 1 1 2 2, level 2 gives "AB21" and level 1 then gives "12BA". The
    // levels need not move along, since a turned run lies wholly within the run of each lower
    // level.
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t start = 0; start < text.size(); ++start) {
            if (line.levels[start] < level) continue;
            std::size_t end = start;
            while (end < text.size() && line.levels[end] >= level) ++end;
            std::reverse(text.begin() + static_cast<std::ptrdiff_t>(start),
                         text.begin() + static_cast<std::ptrdiff_t>(end));
            // The character at `end` is below this level or past the text, so the loop's own step
            // may pass over it.
            start = end;
        }
    }
    return text;
}

JoinedLine joinArabic(std::u32string_view line, bool rightToLeft) {
    std::vector<FriBidiChar> text(line.begin(), line.end());
    // Marks go before anything is measured, so that the arrays below all match the text index for
    // index.
    std::erase_if(text, isVowelMark);
    if (text.empty()) return {};
    const auto length = static_cast<FriBidiStrIndex>(text.size());

    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    // FRIBIDI_PAR_ON leaves the choice to the first strong letter. The library writes the
    // direction it settled on back into this variable.
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
    fribidi_get_bidi_types(text.data(), length, types.data());
    fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
    // The result is the highest level plus one, so zero can only mean failure.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                             levels.data())) {
        throw std::runtime_error("cannot find the writing directions in " + encodeUtf8(line));
    }

    std::vector<FriBidiArabicProp> joining(text.size());
    fribidi_get_joining_types(text.data(), length, joining.data());
    // Joining needs the levels, and shaping needs the joining forms worked out here, so these
    // calls cannot change places.
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(),
                  text.data());

    JoinedLine joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A skipped character loses its level as well, which keeps text and levels in step.
        if (isInvisible(text[i])) continue;
        joined.text += static_cast<char32_t>(text[i]);
        joined.levels.push_back(levels[i]);
    }
    return joined;
}

}  // namespace

std::u32string inVisualOrder(std::u32string_view line, bool rightToLeft) {
    return reordered(joinArabic(line, rightToLeft));
}

std::string inDrawingOrder(std::string_view text) {
    const std::vector<std::string> lines = split(text, "\n");
    std::string drawn;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string line = decodeUtf8(lines[i]);
        if (i > 0) drawn += '\n';
        if (!hasRightToLeft(line)) {
            drawn += lines[i];
            continue;
        }
        try {
            drawn += encodeUtf8(inVisualOrder(line, false));
        } catch (const std::runtime_error&) {
            drawn += lines[i];  // as typed, rather than not at all
        }
    }
    return drawn;
}

bool readsRightToLeft(std::string_view text) {
    const std::u32string characters = decodeUtf8(text);
    const std::vector<FriBidiChar> points(characters.begin(), characters.end());
    std::vector<FriBidiCharType> types(points.size());
    const auto length = static_cast<FriBidiStrIndex>(points.size());
    fribidi_get_bidi_types(points.data(), length, types.data());
    // Digits and punctuation give no direction, so a text without letters, like an empty one,
    // answers false.
    return fribidi_get_par_direction(types.data(), length) == FRIBIDI_PAR_RTL;
}

}  // namespace pelvaro
