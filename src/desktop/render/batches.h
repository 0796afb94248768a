#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "desktop/render/view.h"

namespace pelvaro {

// One for each shader.
enum class Paint { Plain, Picture, Text, Lit, LitPicture, Globe, Atmosphere };
inline constexpr std::array kPaints{Paint::Plain,      Paint::Picture, Paint::Text,      Paint::Lit,
                                    Paint::LitPicture, Paint::Globe,   Paint::Atmosphere};
static_assert(kPaints.size() == static_cast<std::size_t>(Paint::Atmosphere) + 1, "a paint is left out");

enum class Cover {
    Solid,    // hides what is behind it, in whatever order it is drawn
    Faded,    // a solid that is seen through: only its nearest surface shows
    Blended,  // laid over what was drawn before
    Opaque,   // as Blended, but nothing shows through, which is cheaper
};

inline bool hasBody(Cover cover) { return cover == Cover::Solid || cover == Cover::Faded; }

// Whether the outlines of what it paints are the edges of its triangles, which only samples smooth. Pictures
// and texts have soft edges of their own, and so has the air.
inline bool needsSamples(Paint paint) {
    return paint != Paint::Picture && paint != Paint::Text && paint != Paint::Atmosphere;
}

// The globe's shader reads its maps at their full size, so they need no smaller copies.
inline bool readsFullSizeOnly(Paint paint) { return paint == Paint::Globe; }

// All that has to be alike for triangles to share a draw call.
struct DrawState {
    Paint paint = Paint::Plain;
    Cover cover = Cover::Blended;
    GLuint picture = 0;
    GLuint detail = 0;
    Vec2 maskMin = kWholePicture.min;
    Vec2 maskMax = kWholePicture.max;

    bool operator==(const DrawState&) const = default;
};

// In the view's space.
struct DrawVertex {
    Vec3 position;
    Vec3 normal;  // of a glyph, x is the value of its field at which the edge is drawn
    Vec2 uv;
    glm::u8vec4 color;  // multiplied by its alpha
};

struct Batch {
    DrawState state;
    std::vector<std::uint32_t> indices;
    std::vector<Rect> areas;                // of the things in it
    std::vector<std::size_t> firstIndices;  // of each of them, from back to front
};

// The triangles of one camera, gathered into as few draw calls as their order allows.
class Batches {
public:
    void clear();

    // Adds triangles, whose indices count in `vertices`, over those added before.
    void add(const DrawState& state, const Rect& area, std::span<const std::uint32_t> indices);

    // Solid ones first.
    const std::vector<Batch>& inOrder() const { return batches_; }
    // The indices of all batches in that order, to be drawn batch after batch.
    void gatherIndices(std::vector<std::uint32_t>& indices) const;
    // Without one, nothing needs a depth test.
    bool hasDepth() const;
    // From which batch on none needs samples, nor a depth test: a surface without samples has no depth
    // either.
    std::size_t firstUnsampled() const;

    std::vector<DrawVertex> vertices;

private:
    Batch& batchFor(const DrawState& state, const Rect& area);

    std::vector<Batch> batches_;
};

}  // namespace pelvaro
