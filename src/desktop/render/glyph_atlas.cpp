/*
 * Packs the distance fields of glyphs into one texture, row by row, as characters are first asked
 * for. The answer for a glyph is kept even if it has no picture or no room, so its field is made
 * at most once between restarts. Whoever collects cells has to ask restartIfFull afterwards, and
 * look them up again if it returns true.
 */
#include "desktop/render/glyph_atlas.h"

#include <algorithm>

#include "desktop/fonts/distance_field.h"

namespace pelvaro {
namespace {

constexpr int kSide = 2048;  // room for some 500 Chinese characters

}  // namespace

GlyphAtlas::GlyphAtlas(FontFaces& faces) : faces_(faces) {
    glBindTexture(GL_TEXTURE_2D, texture());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kSide, kSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

std::optional<GlyphAtlas::Cell> GlyphAtlas::cell(char32_t character) {
    const std::optional<Glyph> glyph = faces_.find(character);
    if (!glyph) return std::nullopt;
    const auto [entry, isNew] = cells_.try_emplace(*glyph);
    // Once the atlas is full, a new glyph is remembered as empty without making its field, until a
    // restart forgets it.
    if (isNew && !full_) entry->second = place(distanceField(faces_, *glyph));
    return entry->second;
}

bool GlyphAtlas::restartIfFull() {
    if (!std::exchange(full_, false)) return false;
    cells_.clear();
    next_ = {0, 0};
    rowHeight_ = 0;
    return true;
}

std::optional<GlyphAtlas::Cell> GlyphAtlas::place(const GlyphImage& field) {
    if (field.pixels.empty()) return std::nullopt;
    if (next_.x + field.width > kSide) next_ = {0, next_.y + std::exchange(rowHeight_, 0)};
    full_ = next_.y + field.height > kSide;
    if (full_) return std::nullopt;

    glBindTexture(GL_TEXTURE_2D, texture());
    // The rows are not padded, while OpenGL by default expects each to start at a multiple of 4
    // bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, next_.x, next_.y, field.width, field.height, GL_RED, GL_UNSIGNED_BYTE,
                    field.pixels.data());

    // The outermost pixels are left out, so that filtering never reaches a neighbour.
    const Vec2 size(field.width - 2, field.height - 2);
    const Vec2 corner(field.left + 1, field.top - field.height + 1);
    // The field's last row is its bottom, so v runs backwards: a field 34 high at y 0 has 33 for
    // the square's `min` and 33 - 32 = 1 for its `max`.
    const Vec2 texel(next_.x + 1, next_.y + field.height - 1);
    next_.x += field.width;
    rowHeight_ = std::max(rowHeight_, field.height);
    return Cell{{corner / float{kFieldPixelsPerEm}, (corner + size) / float{kFieldPixelsPerEm}},
                {texel / float{kSide}, (texel + size * Vec2(1, -1)) / float{kSide}}};
}

}  // namespace pelvaro
