#pragma once

#include <functional>

#include "desktop/render/batches.h"
#include "desktop/render/glyph_atlas.h"
#include "desktop/render/paints.h"
#include "desktop/render/picture_textures.h"
#include "desktop/render/sights.h"
#include "platform/components/look.h"

namespace pelvaro {

// Turns what a camera sees into triangles in its space. Moving the vertices here, rather than in a shader,
// lets hundreds of small models share one draw call.
class Tessellator {
public:
    Tessellator(const View& view, PictureTextures& pictures, GlyphAtlas& glyphs, Log& log, Batches& batches)
        : view_(view), pictures_(pictures), glyphs_(glyphs), log_(log), batches_(batches) {}

    void add(const Sight& sight);
    // Whether any of what it adds for `sight` needs samples.
    static bool needsSamples(const Sight& sight);

private:
    void add(const Sight& sight, const Renderer& renderer);
    void add(const Sight& sight, const TextMesh& text);
    void add(const Sight& sight, const ParticleSystem& particles);
    void add(const Sight& sight, const Trail& trail);

    void addGlyphs(const Sight& sight, const TextMesh& text, float outline);
    void addCoins(const Sight& sight, const TextMesh& text);
    void selectFronts(const Mesh& mesh, const Mat4& toView);
    bool place(const Sight& sight, const Renderer& renderer, std::span<const std::uint32_t> corners);
    // Leaves out the triangles just placed of which every corner is `unseen`.
    void dropWhere(const std::function<bool(const DrawVertex&)>& unseen);

    std::uint32_t nextIndex() const { return static_cast<std::uint32_t>(batches_.vertices.size()); }
    void addQuad(const Mat4& toView, const Rect& square, const Rect& uv, glm::u8vec4 color, float edge = 0);
    // Hands over the triangles made since the last call. They are dropped if a picture is not ready.
    void finish(const Sight& sight, Paint paint, Cover cover, const PicturePtr& picture = {},
                const PicturePtr& detail = {});

    const View& view_;
    PictureTextures& pictures_;
    GlyphAtlas& glyphs_;
    Log& log_;
    Batches& batches_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint32_t> fronts_;  // of the mesh at hand, in its own numbering
    std::vector<std::uint32_t> placed_;  // where each of its vertices went
    std::size_t firstVertex_ = 0;
};

}  // namespace pelvaro
