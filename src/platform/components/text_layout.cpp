#include "platform/components/text_layout.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "platform/base/strings.h"

namespace pelvaro {
namespace {

constexpr float kUsualCharacterSize = 0.1F;
constexpr float kCoinAdvance = 1.05F;
constexpr float kBaselineBelowMiddle = 0.35F;  // in ems: capitals sit in the middle of their line
// Arabic letters reach further above and below their line than Latin ones: at the Latin spacing, the dots
// under one line touch the tall letters of the next.
constexpr float kArabicLineGap = 1.2F;

struct Letter {
    PlacedGlyph glyph;
    float advance;  // in ems

    // The full-width blank of Chinese and Japanese parts phrases as the narrow one parts words.
    bool isBlank() const { return glyph.character == U' ' || glyph.character == U'\u3000'; }
};
using Line = std::span<const Letter>;

bool isArabic(char32_t character) {
    return (character >= 0x0600 && character <= 0x06FF) || (character >= 0x0750 && character <= 0x077F) ||
           (character >= 0x08A0 && character <= 0x08FF) || isJoinedArabicForm(character);
}

// In ems: the height of one line, and how far each further line goes down.
struct Leading {
    float line;
    float between;

    float of(std::size_t lines) const { return line + static_cast<float>(lines - 1) * between; }
};

Leading leadingOf(const std::vector<Letter>& letters, const TextStyle& style) {
    const bool arabic =
        std::ranges::any_of(letters, [](const Letter& letter) { return isArabic(letter.glyph.character); });
    return {style.lineSpacing, style.lineSpacing * (arabic ? kArabicLineGap : 1)};
}

std::vector<Letter> lettersOf(std::string_view text, const TextStyle& style, Typeface& typeface, Log& log) {
    const std::u32string characters = decodeUtf8(text);
    std::vector<Letter> letters;
    bool heading = false;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        const std::size_t tagEnd = style.richText && character == U'<' ? characters.find(U'>', i) : 0;
        if (tagEnd != 0 && tagEnd != std::u32string::npos) {
            const std::u32string tag = characters.substr(i, tagEnd - i + 1);
            if (tag == U"<b>" || tag == U"</b>") heading = tag == U"<b>";
            i = tagEnd;
        } else if (character == U'\n') {
            letters.push_back({{character}, 0});
        } else if (character == kCoinMark && style.font && style.font->coin) {
            letters.push_back({{.character = character, .coin = true}, kCoinAdvance});
        } else if (const std::optional<float> advance = typeface.advance(character)) {
            letters.push_back({{.character = character, .heading = heading}, *advance});
        } else {
            log.fault("no glyph for " + inQuotes(encodeUtf8({&character, 1})) + " (" +
                      std::to_string(character) + ')');
        }
    }
    return letters;
}

// The scripts' word wrap leaves a blank on each line, which must not push the line off its centre.
Line trimmed(Line line) {
    while (!line.empty() && line.front().isBlank()) line = line.subspan(1);
    while (!line.empty() && line.back().isBlank()) line = line.first(line.size() - 1);
    return line;
}

float widthOf(Line line) {
    return std::accumulate(line.begin(), line.end(), 0.0F,
                           [](float sum, const Letter& letter) { return sum + letter.advance; });
}

// `limit` is in ems, or 0 to break only where the text does.
std::vector<Line> breakLines(Line letters, float limit) {
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t lastBlank = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].isBlank()) lastBlank = i;
        const bool forced = letters[i].glyph.character == U'\n';
        if (forced ||
            (limit > 0 && lastBlank > start && widthOf(letters.subspan(start, i - start + 1)) > limit)) {
            const std::size_t end = forced ? i : lastBlank;
            lines.push_back(trimmed(letters.subspan(start, end - start)));
            start = end + 1;
        }
    }
    lines.push_back(trimmed(letters.subspan(start)));
    return lines;
}

// In ems.
Vec2 sizeOf(const std::vector<Line>& lines, const Leading& leading) {
    float width = 0;
    for (const Line line : lines) width = std::max(width, widthOf(line));
    return {width, leading.of(lines.size())};
}

float shrunkToFit(float em, Vec2 size, Vec2 box) {
    for (const int axis : {0, 1}) {
        if (box[axis] > 0 && size[axis] * em > box[axis]) em = box[axis] / size[axis];
    }
    return em;
}

// Where a length begins when it is put at the start (0), middle (0.5) or end (1) of a box around the origin.
float startOf(float length, float box, float toward) { return -box / 2 + (box - length) * toward; }

TextLayout place(const std::vector<Line>& lines, float em, const TextStyle& style, const Leading& leading) {
    const float across = static_cast<float>(style.alignment) / 2;
    const float down = static_cast<float>(style.anchor) / 2;
    const Vec2 size = sizeOf(lines, leading) * em;
    const float lift = style.font ? style.font->baseline * style.drop : 0;
    const Vec2 topLeft{startOf(size.x, style.box.x, across), lift - startOf(size.y, style.box.y, down)};

    TextLayout layout{.em = em, .bounds = {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}};
    Vec2 pen{0, topLeft.y - (leading.line / 2 + kBaselineBelowMiddle) * em};
    for (const Line line : lines) {
        pen.x = startOf(widthOf(line) * em, style.box.x, across);
        for (const Letter& letter : line) {
            if (!letter.isBlank()) layout.glyphs.emplace_back(letter.glyph).pen = pen;
            pen.x += letter.advance * em;
        }
        pen.y -= leading.between * em;
    }
    return layout;
}

}  // namespace

Rect TextLayout::coinSquare(const PlacedGlyph& glyph) const {
    const Vec2 centre = glyph.pen + Vec2(kCoinAdvance / 2, kBaselineBelowMiddle) * em;
    return {centre - em / 2, centre + em / 2};
}

TextLayout layOutText(std::string_view text, const TextStyle& style, Typeface& typeface, Log& log) {
    const std::vector<Letter> letters = lettersOf(text, style, typeface, log);
    float em = style.fontSize > 0 ? static_cast<float>(style.fontSize) / kPixelsPerUnit
                                  : style.size * style.characterSize / kUsualCharacterSize;
    const auto linesAt = [&](float size) {
        return breakLines(letters, style.wraps ? style.box.x / size : 0);
    };

    const Leading leading = leadingOf(letters, style);
    std::vector<Line> lines = linesAt(em);
    // A wrapping text that is too tall takes fewer lines as it shrinks, so it goes down in small steps.
    while (style.wraps && style.box.y > 0 && sizeOf(lines, leading).y * em > style.box.y) {
        em *= 0.95F;
        lines = linesAt(em);
    }
    return place(lines, shrunkToFit(em, sizeOf(lines, leading), style.box), style, leading);
}

}  // namespace pelvaro
