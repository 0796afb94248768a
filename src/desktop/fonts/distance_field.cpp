/*
 * Turns the coverage of a glyph into a field of distances from its edge. distanceField()
 * rasterizes the glyph finer than the field and lays it into a grid with a margin.
 * signedDistances() seeds two such grids, one with squared distances to the inside and one to the
 * outside, and spreads both. The difference of their roots is the signed distance, which is then
 * averaged for each pixel of the field and scaled to a byte.
 */
#include "desktop/fonts/distance_field.h"

#include <algorithm>
#include <cmath>

namespace pelvaro {
namespace {

constexpr int kFine = 2;  // the glyph is measured this many times finer than its field is kept
constexpr float kFar = 1e6F;

// Squared distances, worked out as the lower envelope of parabolas along columns and then rows.
class DistanceGrid {
public:
    DistanceGrid(int width, int height, float start)
        : width_(width),
          height_(height),
          cells_(width * height, start),
          seeds_(std::max(width, height)),
          apexes_(seeds_.size()),
          starts_(seeds_.size()) {}

    float& at(int x, int y) { return cells_[y * width_ + x]; }

    void spread() {
        for (int x = 0; x < width_; ++x) spreadAlong(&at(x, 0), width_, height_);
        for (int y = 0; y < height_; ++y) spreadAlong(&at(0, y), 1, width_);
    }

private:
    // Where the parabolas over a and b meet; a must be less than b. With equal seeds, a = 2 and b
    // = 6 give (36 - 4) / 8 = 4, halfway between them.
    float crossing(int a, int b) const {
        return (seeds_[b] - seeds_[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    void spreadAlong(float* line, int stride, int length) {
        int count = 0;
        for (int i = 0; i < length; ++i) {
            seeds_[i] = line[i * stride];
            // Such a cell has nothing to spread. A line with no other cells is left unchanged, and
            // the pass along the rows can still fill it.
            if (seeds_[i] >= kFar) continue;
            while (count > 0 && crossing(apexes_[count - 1], i) <= starts_[count - 1]) --count;
            // From here on the new parabola is the lowest. Those it undercuts before their own
            // start were dropped just above.
            starts_[count] = count == 0 ? -kFar : crossing(apexes_[count - 1], i);
            apexes_[count++] = i;
        }
        for (int i = 0, lowest = 0; count > 0 && i < length; ++i) {
            while (lowest + 1 < count && starts_[lowest + 1] < static_cast<float>(i)) ++lowest;
            const int apex = apexes_[lowest];
            line[i * stride] = seeds_[apex] + static_cast<float>((i - apex) * (i - apex));
        }
    }

    int width_;
    int height_;
    std::vector<float> cells_;
    std::vector<float> seeds_;
    std::vector<int> apexes_;
    std::vector<float> starts_;
};

// Positive inside. A partly covered pixel lies as far from the edge as its coverage is from a half.
DistanceGrid signedDistances(const GlyphImage& coverage, int left, int top, int width, int height) {
    DistanceGrid toInside(width, height, kFar);
    DistanceGrid toOutside(width, height, 0);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const int covered = coverage.pixels[y * coverage.width + x];
            // Bare pixels keep the starting values: far from the inside, and at no distance from
            // the outside.
            if (covered == 0) continue;
            // A coverage of 204 gives 0.3, which is kept squared as the way to the outside. One of
            // 51 gives -0.3, which becomes the way to the inside.
            const float depth = static_cast<float>(covered) / 255 - 0.5F;
            toInside.at(left + x, top + y) = depth < 0 ? depth * depth : 0;
            toOutside.at(left + x, top + y) = covered == 255 ? kFar : depth > 0 ? depth * depth : 0;
        }
    }
    toInside.spread();
    toOutside.spread();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            toOutside.at(x, y) = std::sqrt(toOutside.at(x, y)) - std::sqrt(toInside.at(x, y));
        }
    }
    return toOutside;
}

int coarsePixels(int fine) { return static_cast<int>(std::ceil(static_cast<float>(fine) / kFine)); }

}  // namespace

GlyphImage distanceField(FontFaces& faces, const Glyph& glyph) {
    const GlyphImage coverage = faces.rasterize(glyph, kFieldPixelsPerEm * kFine);
    // Blank glyphs, such as a space, and those that could not be rasterized have no field.
    if (coverage.pixels.empty()) return {};

    GlyphImage field;
    // Negating twice rounds down instead of up: -3 becomes -coarsePixels(3) = -2, so the field
    // starts at or before the glyph.
    field.left = -coarsePixels(-coverage.left) - kFieldReach;
    field.top = coarsePixels(coverage.top) + kFieldReach;
    // Where the coverage begins within the fine grid. A coverage.left of -3 makes field.left -15,
    // and so this is -3 + 30 = 27.
    const int left = coverage.left - field.left * kFine;
    const int top = field.top * kFine - coverage.top;
    field.width = coarsePixels(left + coverage.width) + kFieldReach;
    field.height = coarsePixels(top + coverage.height) + kFieldReach;

    DistanceGrid distances = signedDistances(coverage, left, top, field.width * kFine, field.height * kFine);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            float sum = 0;
            for (int i = 0; i < kFine * kFine; ++i)
                sum += distances.at(x * kFine + i % kFine, y * kFine + i / kFine);
            // Two factors of kFine average the samples, and the third turns fine pixels into the
            // field's own. Four samples of 13 make 52 / 104 = 0.5, which is stored as 191.
            const float reaches = sum / (kFine * kFine * kFine * kFieldReach);
            field.pixels.push_back(
                static_cast<std::uint8_t>(std::clamp(128 + 127.5F * reaches, 0.0F, 255.0F)));
        }
    }
    return field;
}

}  // namespace pelvaro
