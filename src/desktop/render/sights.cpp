/*
 * Walks the object tree depth first and collects what a camera has to draw, sorted from far to
 * near. Opacity and mask are handed down from parent to child, while the layer is checked object
 * by object. The view is both read and written: the walk may record an opaque globe in it, and
 * only afterwards are meshes behind that globe removed.
 */
#include "desktop/render/sights.h"

#include <algorithm>
#include <cmath>

#include "platform/components/particle_system.h"
#include "platform/components/renderer.h"
#include "platform/components/text_mesh.h"
#include "platform/components/trail.h"
#include "platform/scene/world.h"

namespace pelvaro {
namespace {

// Depths that differ only by rounding count as equal.
constexpr float kDepthStepsPerUnit = 4096;

class Search {
public:
    explicit Search(View& view) : view_(view) {}

    void visit(const Object& object, float opacity, Rect mask) {
        // Opacities multiply down the tree: 0.5 under 0.5 gives 0.25. Reaching 0 skips the whole
        // subtree, as an inactive object does.
        opacity = std::min(1.0F, opacity * object.opacity);
        if (!object.isActiveItself() || opacity <= 0) return;
        // A mask clips its own object as well as everything below it. Being passed by value, it
        // leaves siblings alone.
        if (const auto* own = object.tryGet<Mask>()) {
            mask = intersection(mask, areaOf(view_.fromWorld * object.matrix(), own->area));
        }
        // A layer the camera leaves out hides only this object, and its children are still
        // visited.
        if ((object.layer & view_.layers) != 0 && !object.components().empty()) look(object, opacity, mask);
        for (const Object* child : object.children()) visit(*child, opacity, mask);
    }

    std::vector<Sight> sights;

private:
    Rect areaOf(const Mat4& toView, const Rect& flat) const {
        return view_.areaOf(toView, Vec3(flat.min, 0), Vec3(flat.max, 0));
    }

    void look(const Object& object, float opacity, const Rect& mask) {
        Sight sight{.toView = view_.fromWorld * object.matrix(), .opacity = opacity, .mask = mask};
        sight.depth = sight.toView[3].z;
        // Comes before the renderer is looked up, since a trail needs none. One object can thus
        // yield two sights: its trail, and one of text, particles or mesh.
        if (const auto* trail = object.tryGet<Trail>(); trail != nullptr && trail->enabled) add(sight, trail);

        sight.renderer = object.tryGet<Renderer>();
        if (sight.renderer == nullptr || !sight.renderer->isOn()) return;
        if (const auto* text = object.tryGet<TextMesh>()) {
            if (isOnScreen(*text, sight)) add(sight, text);
        } else if (const auto* particles = object.tryGet<ParticleSystem>()) {
            if (particles->count() > 0) add(sight, particles);
        } else if (sight.renderer->mesh && sight.renderer->material.color.a > 0) {
            lookAtMesh(sight);
        }
    }

    bool isOnScreen(const TextMesh& text, const Sight& sight) const {
        if (text.text.empty() || text.color.a <= 0) return false;
        const TextLayout& layout = text.layout();
        return overlap(sight.mask,
                       areaOf(sight.toView, {layout.bounds.min - layout.em, layout.bounds.max + layout.em}));
    }

    void lookAtMesh(Sight sight) {
        const Mesh& mesh = *sight.renderer->mesh;
        sight.toView = view_.fromWorld * sight.renderer->meshMatrix();
        if (!overlap(sight.mask, view_.areaOf(sight.toView, mesh.min, mesh.max))) return;

        // The lengths of the matrix columns are the scale along each axis of the mesh. For a box
        // of 2 by 2 by 2 at scale 1, `half` is (1, 1, 1): the bounding sphere reaches the corners
        // with a radius of 1.73, while a globe gets the smallest half, 1, so that it hides no more
        // than its ball covers.
        const Vec3 scale(glm::length(sight.toView[0]), glm::length(sight.toView[1]),
                         glm::length(sight.toView[2]));
        const Vec3 half = scale * (mesh.max - mesh.min) / 2.0F;
        sight.bounds = {transformPoint(sight.toView, (mesh.min + mesh.max) / 2.0F), glm::length(half)};
        sight.depth = sight.bounds.centre.z;
        const Material& material = sight.renderer->material;
        // A globe that is partly transparent must not hide what is behind it.
        if (material.shading == Shading::Globe && sight.opacity * material.color.a >= 1) {
            view_.globe = {sight.bounds.centre, std::min({half.x, half.y, half.z})};
        }
        add(sight, sight.renderer);
    }

    void add(Sight sight, decltype(Sight::subject) subject) {
        sight.subject = subject;
        // From here on depth counts steps, not units: 1.00001 and 1.00002 both become 4096.
        sight.depth = std::round(sight.depth * kDepthStepsPerUnit);
        // NaN has no place in an order and would break the sort.
        if (!std::isnan(sight.depth)) sights.push_back(sight);
    }

    View& view_;
};

}  // namespace

std::vector<Sight> findSights(World& world, View& view) {
    Search search(view);
    for (const Object* root : world.tree().roots()) search.visit(*root, 1, kWholePicture);
    std::vector<Sight> sights = std::move(search.sights);
    // Has to wait for the end of the walk, as the globe may come later in the tree than what it
    // hides. Bounds are filled in for meshes alone.
    std::erase_if(sights, [&](const Sight& sight) {
        return sight.bounds.radius > 0 && view.isBehindGlobe(sight.bounds);
    });
    // A larger depth is farther away. The sort must be stable to keep the tree's order among
    // equals.
    std::ranges::stable_sort(sights, std::greater(), &Sight::depth);
    return sights;
}

}  // namespace pelvaro
