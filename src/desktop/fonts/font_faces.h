#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/host/media.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace pelvaro {

struct Glyph {
    int face = 0;
    unsigned index = 0;
    float advance = 0;  // in ems

    bool operator<(const Glyph& other) const {
        return std::tie(face, index) < std::tie(other.face, other.index);
    }
};

// One byte for each pixel, row after row from the top.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the top left corner, rightward
    int top = 0;   // and upward
    std::vector<std::uint8_t> pixels;
};

// The baked faces: a rounded one for Latin and Cyrillic, then Arabic, then Chinese, Japanese and Korean.
class FontFaces : public Typeface {
public:
    // A face that cannot be read is left out, and its characters are then reported as missing.
    explicit FontFaces(const std::filesystem::path& assets);

    std::optional<float> advance(char32_t character) override;
    void preferLanguage(std::string_view tag) override;

    // From the first face that has the character.
    std::optional<Glyph> find(char32_t character);
    // How much of each pixel the glyph covers.
    GlyphImage rasterize(const Glyph& glyph, int pixelsPerEm);

private:
    struct Face {
        std::filesystem::path file;
        int indexInFile = 0;
        bool tried = false;
        std::shared_ptr<FT_FaceRec_> opened;
    };

    FT_FaceRec_* open(int face);
    std::optional<Glyph> findIn(int face, char32_t character);

    std::shared_ptr<FT_LibraryRec_> library_;
    std::vector<Face> faces_;
    int eastAsianFace_;
    std::unordered_map<char32_t, std::optional<Glyph>> known_;
};

}  // namespace pelvaro
