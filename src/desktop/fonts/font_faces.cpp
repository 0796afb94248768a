/*
 * Looks characters up in the font files and draws their glyphs with FreeType. find() asks the
 * rounded face, the Arabic one and the East Asian one that preferLanguage() chose, and remembers
 * the answer in known_, even when no face has the character. Lookup and drawing both get their
 * face from open(). FreeType loads each glyph into its face's single slot, so results are copied
 * out before the next load.
 */
#include "desktop/fonts/font_faces.h"

#include <freetype/freetype.h>

#include <stdexcept>

namespace pelvaro {
namespace {

// These are positions in faces_, so the list in the constructor has to keep the same order.
enum FaceNumber { kRounded, kArabic, kJapanese, kKorean, kChinese };

}  // namespace

FontFaces::FontFaces(const std::filesystem::path& assets) : eastAsianFace_(kChinese) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot be started");
    // library_ is declared before faces_, so the faces are closed first when both are destroyed.
    library_.reset(library, FT_Done_FreeType);

    const std::filesystem::path folder = assets / "fonts";
    const std::filesystem::path collection = folder / "east_asian.ttc";
    faces_ = {
        {folder / "rounded.ttf"}, {folder / "arabic.ttf"}, {collection, 0}, {collection, 1}, {collection, 2}};
}

std::optional<float> FontFaces::advance(char32_t character) {
    const std::optional<Glyph> glyph = find(character);
    return glyph ? std::optional(glyph->advance) : std::nullopt;
}

void FontFaces::preferLanguage(std::string_view tag) {
    const int face = tag == "ja" ? kJapanese : tag == "ko" ? kKorean : kChinese;
    // Remembered glyphs may belong to the former face, and characters once missing may be in the
    // new one.
    if (face != eastAsianFace_) known_.clear();
    eastAsianFace_ = face;
}

std::optional<Glyph> FontFaces::find(char32_t character) {
    const auto [entry, isNew] = known_.try_emplace(character);
    if (!isNew) return entry->second;
    for (const int face : {int{kRounded}, int{kArabic}, eastAsianFace_}) {
        if (!entry->second) entry->second = findIn(face, character);
    }
    return entry->second;
}

GlyphImage FontFaces::rasterize(const Glyph& glyph, int pixelsPerEm) {
    FT_Face face = open(glyph.face);
    if (face == nullptr || FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphImage image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), face->glyph->bitmap_left,
                     face->glyph->bitmap_top};
    for (int y = 0; y < image.height; ++y) {
        // Rows can be padded, so the pitch and not the width leads from one to the next.
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    return image;
}

// Faces are opened when first needed: most players never see the largest.
FT_Face FontFaces::open(int number) {
    Face& face = faces_.at(number);
    FT_Face opened = nullptr;
    if (!face.tried && FT_New_Face(library_.get(), face.file.c_str(), face.indexInFile, &opened) == 0) {
        face.opened.reset(opened, FT_Done_Face);
    }
    // Set after a failure too, so an unreadable file is tried once and gives null from then on.
    face.tried = true;
    return face.opened.get();
}

std::optional<Glyph> FontFaces::findIn(int number, char32_t character) {
    FT_Face face = open(number);
    const unsigned index = face == nullptr ? 0 : FT_Get_Char_Index(face, character);
    // Index 0 is FreeType's sign for a missing character. Unscaled metrics are in font units: 600
    // of 1000 per em make an advance of 0.6.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
    return Glyph{number, index, static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM};
}

}  // namespace pelvaro
