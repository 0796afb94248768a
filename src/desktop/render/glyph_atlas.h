#pragma once

#include <map>
#include <optional>

#include "desktop/fonts/font_faces.h"
#include "desktop/render/gl_object.h"
#include "platform/base/maths.h"

namespace pelvaro {

// One texture with the distance fields of the glyphs drawn so far.
class GlyphAtlas {
public:
    struct Cell {
        Rect square;  // in ems from the pen; it includes the reach of the field
        Rect uv;      // `min` belongs to the square's `min`
    };

    explicit GlyphAtlas(FontFaces& faces);

    GLuint texture() const { return texture_.name(); }
    // Nothing for a character without a picture, and for one that finds no room.
    std::optional<Cell> cell(char32_t character);
    // If a glyph has found no room, forgets them all and returns true: cells handed out before are then void.
    bool restartIfFull();

private:
    std::optional<Cell> place(const GlyphImage& field);

    FontFaces& faces_;
    GlTexture texture_;
    std::map<Glyph, std::optional<Cell>> cells_;
    glm::ivec2 next_{0};
    int rowHeight_ = 0;
    bool full_ = false;
};

}  // namespace pelvaro
