#include "desktop/render/tessellator.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "desktop/fonts/distance_field.h"
#include "desktop/render/shaders.h"
#include "desktop/render/trail_band.h"
#include "platform/components/particle_system.h"
#include "platform/components/renderer.h"
#include "platform/components/text_mesh.h"
#include "platform/components/trail.h"
#include "platform/scene/object.h"

namespace pelvaro {
namespace {

constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

// With colours multiplied by alpha, adding light is blending with an alpha of 0.
glm::u8vec4 pack(Color color, Shading shading = Shading::Flat) {
    color = glm::clamp(color, 0.0F, 1.0F);
    return {Vec4(Vec3(color) * color.a, shading == Shading::Additive ? 0 : color.a) * 255.0F + 0.5F};
}

Color faded(Color color, float opacity) { return {Vec3(color), color.a * opacity}; }

Paint paintOfParticles(const Material& material) { return material.picture ? Paint::Picture : Paint::Plain; }

Cover coverOf(Paint paint, bool opaque) {
    if (paint == Paint::Lit || paint == Paint::LitPicture || paint == Paint::Globe) {
        return opaque ? Cover::Solid : Cover::Faded;
    }
    return paint == Paint::Plain && opaque ? Cover::Opaque : Cover::Blended;
}

// A long text that scrolls behind a mask may have more different characters than the atlas holds.
bool isMaskedOut(const PlacedGlyph& glyph, float em, const Sight& sight, const View& view) {
    if (isWholePicture(sight.mask)) return false;
    return !overlap(sight.mask,
                    view.areaOf(sight.toView, Vec3(glyph.pen - em, 0), Vec3(glyph.pen + 2 * em, 0)));
}

// An atmosphere is a plain ball, so it may be turned at will. With a pole towards the eye, each of its rings
// is as thick to the eye all round, and the rings where it is clear are dropped whole.
Mat4 withPoleToEye(const Mat4& toView, const View& view) {
    const Vec3 centre(toView[3]);
    const float scale = glm::length(Vec3(toView[0]));
    const Vec3 pole = view.towardEye(centre);
    const Vec3 across =
        glm::normalize(glm::cross(std::abs(pole.x) < 0.9F ? Vec3(1, 0, 0) : Vec3(0, 1, 0), pole));
    return {Vec4(across * scale, 0), Vec4(pole * scale, 0), Vec4(glm::cross(across, pole) * scale, 0),
            Vec4(centre, 1)};
}

// The matrix of cofactors turns normals as the inverse transpose does, and exists at a scale of 0 too.
glm::mat3 normalMatrix(const glm::mat3& m) {
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    const float size = glm::length(cofactors[0]) + glm::length(cofactors[1]) + glm::length(cofactors[2]);
    return cofactors * std::copysign(1 / std::max(size, 1e-20F), glm::determinant(m));
}

}  // namespace

void Tessellator::add(const Sight& sight) {
    std::visit([&](const auto* subject) { add(sight, *subject); }, sight.subject);
}

bool Tessellator::needsSamples(const Sight& sight) {
    if (std::holds_alternative<const Trail*>(sight.subject)) return pelvaro::needsSamples(Paint::Plain);
    if (std::holds_alternative<const TextMesh*>(sight.subject)) return pelvaro::needsSamples(Paint::Text);
    if (std::holds_alternative<const ParticleSystem*>(sight.subject))
        return pelvaro::needsSamples(paintOfParticles(sight.renderer->material));
    return pelvaro::needsSamples(paintOf(*sight.renderer));
}

void Tessellator::add(const Sight& seen, const Renderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    const Paint paint = paintOf(renderer);
    Sight sight = seen;
    if (paint == Paint::Atmosphere) sight.toView = withPoleToEye(seen.toView, view_);
    const bool seenFromBothSides = paint == Paint::Plain || paint == Paint::Picture;
    if (!seenFromBothSides) selectFronts(mesh, sight.toView);
    const bool opaque =
        place(sight, renderer, seenFromBothSides ? std::span(mesh.indices) : std::span(fronts_));
    // Most of an atmosphere faces the viewer and shows nothing, yet would cost as much to fill as the globe.
    if (paint == Paint::Atmosphere) {
        dropWhere([&](const DrawVertex& corner) {
            return glm::dot(glm::normalize(corner.normal), view_.towardEye(corner.position)) >
                   kAtmosphereClearsAt;
        });
    }
    // A model that reaches over the horizon is drawn only this side of it. What the globe hides is a convex
    // space, so a triangle whose corners are all in it is hidden whole.
    if (view_.globe)
        dropWhere([&](const DrawVertex& corner) { return view_.isBehindGlobe(corner.position); });
    finish(sight, paint, coverOf(paint, opaque), renderer.picture(), renderer.material.detail);
}

// A software renderer takes far longer to discard a triangle than this does. The way a triangle faces is told
// in the mesh's own space, so that only the vertices of those that face the viewer are moved: a triple
// product keeps its sign through a transform, but for the sign of the determinant, which mirrors the winding
// just as much.
void Tessellator::selectFronts(const Mesh& mesh, const Mat4& toView) {
    fronts_.clear();
    const glm::mat3 turn(toView);
    if (glm::determinant(turn) == 0) return;  // flattened, and seen from no side
    const glm::mat3 back = glm::inverse(turn);
    // Where the eye is, or for a flat view the way it looks.
    const Vec3 eye = back * (view_.perspective ? -Vec3(toView[3]) : Vec3(0, 0, 1));
    for (auto corners = mesh.indices.begin(); mesh.indices.end() - corners >= 3; corners += 3) {
        const Vec3 corner = mesh.vertices[corners[0]].position;
        const Vec3 front = glm::cross(mesh.vertices[corners[1]].position - corner,
                                      mesh.vertices[corners[2]].position - corner);
        if (glm::dot(front, view_.perspective ? corner - eye : eye) < 0)
            fronts_.insert(fronts_.end(), corners, corners + 3);
    }
}

// Moves the vertices that `corners` use into the view's space, each once, and adds the triangles. Returns
// whether they are all opaque.
bool Tessellator::place(const Sight& sight, const Renderer& renderer,
                        std::span<const std::uint32_t> corners) {
    constexpr std::uint32_t kUnplaced = UINT32_MAX;
    const Mesh& mesh = *renderer.mesh;
    const Material& material = renderer.material;
    const Color tint = faded(material.color, sight.opacity);
    const glm::mat3 turn = normalMatrix(sight.toView);
    placed_.assign(mesh.vertices.size(), kUnplaced);

    bool opaque = true;
    Color color(-1);
    glm::u8vec4 packed{};
    for (const std::uint32_t corner : corners) {
        std::uint32_t& at = placed_[corner];
        if (at == kUnplaced) {
            const Vertex& vertex = mesh.vertices[corner];
            if (vertex.color != color) {
                color = vertex.color;
                packed = pack(color * tint, material.shading);
                opaque = opaque && packed.a == 255;
            }
            at = nextIndex();
            batches_.vertices.push_back({transformPoint(sight.toView, vertex.position), turn * vertex.normal,
                                         vertex.uv * material.textureScale, packed});
        }
        indices_.push_back(at);
    }
    return opaque;
}

void Tessellator::dropWhere(const std::function<bool(const DrawVertex&)>& unseen) {
    const auto isUnseen = [&](std::uint32_t index) { return unseen(batches_.vertices[index]); };
    auto kept = indices_.begin();
    for (auto corners = indices_.begin(); indices_.end() - corners >= 3; corners += 3) {
        if (!std::all_of(corners, corners + 3, isUnseen)) kept = std::copy(corners, corners + 3, kept);
    }
    indices_.erase(kept, indices_.end());
}

// All outlines go under all fills, or each would cut into the letter before it.
void Tessellator::add(const Sight& sight, const TextMesh& text) {
    if (text.outline > 0) addGlyphs(sight, text, text.outline);
    addGlyphs(sight, text, 0);
    finish(sight, Paint::Text, Cover::Blended);
    addCoins(sight, text);
}

void Tessellator::addGlyphs(const Sight& sight, const TextMesh& text, float outline) {
    constexpr float kReach = float{kFieldReach} / kFieldPixelsPerEm;
    constexpr float kSoftEdge = 0.06F;  // ems that are kept beyond the edge: a pixel of the smallest text
    const TextLayout& layout = text.layout();
    const Color outlineColor = faded(text.outlineColor(), text.color.a);
    const float unused = std::max(0.0F, kReach - outline - kSoftEdge);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.coin || isMaskedOut(glyph, layout.em, sight, view_)) continue;
        const std::optional<GlyphAtlas::Cell> cell = glyphs_.cell(glyph.character);
        if (!cell) continue;
        const Color color = outline > 0 ? outlineColor : glyph.heading ? text.headingColor : text.color;
        const Vec2 unusedUv = unused * cell->uv.size() / cell->square.size();
        addQuad(sight.toView,
                {glyph.pen + (cell->square.min + unused) * layout.em,
                 glyph.pen + (cell->square.max - unused) * layout.em},
                {cell->uv.min + unusedUv, cell->uv.max - unusedUv}, pack(faded(color, sight.opacity)),
                0.5F - outline / (2 * kReach));
    }
}

void Tessellator::addCoins(const Sight& sight, const TextMesh& text) {
    if (!text.font || !text.font->coin) return;
    const TextLayout& layout = text.layout();
    const glm::u8vec4 color = pack(faded(kWhite, text.color.a * sight.opacity));
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.coin) addQuad(sight.toView, layout.coinSquare(glyph), kWholeTexture, color);
    }
    finish(sight, Paint::Picture, Cover::Blended, text.font->coin);
}

void Tessellator::add(const Sight& sight, const ParticleSystem& particles) {
    const Material& material = sight.renderer->material;
    const Color tint = faded(material.color, sight.opacity);
    for (const Billboard& billboard : particles.billboards()) {
        const Mat4 place = glm::translate(Mat4(1), transformPoint(view_.fromWorld, billboard.centre));
        const Vec2 half(billboard.size / 2);
        addQuad(glm::rotate(place, glm::radians(billboard.angle), Vec3(0, 0, 1)), {-half, half},
                kWholeTexture, pack(billboard.color * tint, material.shading));
    }
    finish(sight, paintOfParticles(material), Cover::Blended, material.picture);
}

void Tessellator::add(const Sight& sight, const Trail& trail) {
    const std::vector<BandEdge> band = trailBand(trail, view_);
    for (const BandEdge& edge : band) {
        const std::uint32_t at = nextIndex();
        if (&edge != band.data()) indices_.insert(indices_.end(), {at - 2, at - 1, at, at, at - 1, at + 1});
        const glm::u8vec4 color = pack(faded(trail.color, edge.strength * sight.opacity));
        for (const Vec3& end : {edge.left, edge.right}) batches_.vertices.push_back({end, {}, {}, color});
    }
    finish(sight, Paint::Plain, Cover::Blended);
}

void Tessellator::addQuad(const Mat4& toView, const Rect& square, const Rect& uv, glm::u8vec4 color,
                          float edge) {
    const std::uint32_t at = nextIndex();
    indices_.insert(indices_.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
    for (const glm::bvec2 corner : {glm::bvec2(0, 0), glm::bvec2(0, 1), glm::bvec2(1, 1), glm::bvec2(1, 0)}) {
        batches_.vertices.push_back(
            {transformPoint(toView, Vec3(glm::mix(square.min, square.max, corner), 0)),
             {edge, 0, 0},
             glm::mix(uv.min, uv.max, corner),
             color});
    }
}

void Tessellator::finish(const Sight& sight, Paint paint, Cover cover, const PicturePtr& picture,
                         const PicturePtr& detail) {
    const auto made = std::span(batches_.vertices).subspan(std::exchange(firstVertex_, nextIndex()));
    if (indices_.empty()) return;

    DrawState state{paint, cover,          paint == Paint::Text ? glyphs_.texture() : 0,
                    0,     sight.mask.min, sight.mask.max};
    if (picture) state.picture = pictures_.texture(picture, log_, readsFullSizeOnly(paint));
    if (detail) state.detail = pictures_.texture(detail, log_, readsFullSizeOnly(paint));

    Vec3 min = made.front().position;
    Vec3 max = min;
    for (const DrawVertex& vertex : made) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    const Rect area = view_.areaOf(Mat4(1), min, max);
    if ((!picture || state.picture != 0) && (!detail || state.detail != 0))
        batches_.add(state, area, indices_);
    indices_.clear();
}

}  // namespace pelvaro
