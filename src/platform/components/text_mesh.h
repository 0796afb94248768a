#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/components/look.h"
#include "platform/scene/component.h"

namespace pelvaro {

enum class TextAlignment { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };
enum class FontStyle { Normal, BoldItalic };

// All that decides where the glyphs go.
struct TextStyle {
    FontPtr font;
    float size = 0.4F;                        // the em, in units, at the usual character size
    float characterSize = 0.1F;               // scales the em; 0.1 is the usual one
    int fontSize = 0;                         // the em in screen pixels, in place of `size`; 0 for none
    FontStyle fontStyle = FontStyle::Normal;  // kept for the scripts; the face has one style
    TextAlignment alignment = TextAlignment::Center;
    TextAnchor anchor = TextAnchor::Middle;
    Vec2 box{0};  // centred on the object. The text is aligned in it and shrinks to fit; 0 is no limit
    float lineSpacing = 1.15F;
    float drop = 0;         // how far the scripts lower this text when they give it a font that lifts it
    bool wraps = false;     // lines break at the box's width, in place of shrinking to it
    bool richText = false;  // <b>..</b> marks a heading, and other tags are left out

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t character;
    Vec2 pen;  // on the baseline, at the glyph's left
    bool heading = false;
    bool coin = false;  // the font's coin picture stands here, in the square that coinSquare gives
};

// In the object's own space.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // without the blanks
    float em = 0;
    Rect bounds;

    Rect coinSquare(const PlacedGlyph& glyph) const;
};

// Draws characters left to right; it never shapes or reorders them.
class TextMesh : public Component, public TextStyle {
public:
    using Component::Component;

    std::string text;
    Color color = kWhite;
    Color headingColor = kWhite;
    float outline = 0;  // its width in ems, at most 0.15
    std::optional<Color> fixedOutlineColor;

    // Unless fixed, ink around a light text and paper around a dark one: the scripts turn some labels black.
    Color outlineColor() const;
    // Worked out anew only after a change. A character that no face has is a fault.
    const TextLayout& layout() const;

private:
    mutable std::optional<TextLayout> layout_;
    mutable std::string laidOutText_;
    mutable TextStyle laidOutStyle_;
};

}  // namespace pelvaro
