/*
 * Works out from colliders, cameras and text layouts what can be tapped and read. Boxes are
 * projected onto the screen's plane, cut by the mask over the object and compared with the screen.
 * For buttons, a grid of points in what is left is then tried against the main camera's own pick,
 * and the first that meets the object is where to tap. Texts are tested against each camera whose
 * picture survives to the end of the frame, and need no collider.
 */
#include "drive/sight.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <limits>

#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr Rect kScreen{{0, 0}, {kScreenWidth, kScreenHeight}};

// Where a collider's outline is probed, from its middle outwards: it may be covered in part.
constexpr std::array kProbes{0.5F, 0.375F, 0.625F, 0.25F, 0.75F, 0.125F, 0.875F, 0.02F, 0.98F};

std::optional<Rect> overlap(const std::optional<Rect>& one, const std::optional<Rect>& other) {
    if (!one || !other) return std::nullopt;
    const Rect shared{glm::max(one->min, other->min), glm::min(one->max, other->max)};
    // Areas that only share an edge do not overlap, and an area without width or height overlaps
    // nothing.
    if (shared.size().x > 0 && shared.size().y > 0) return shared;
    return std::nullopt;
}

// The part of the screen's plane that a box in the object's own space takes up.
std::optional<Rect> outline(const Camera& camera, const Object& object, Vec3 low, Vec3 high) {
    std::optional<Rect> bounds;
    for (unsigned corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose low or high on each axis: corner 5 is binary 101,
        // which is high x, low y and high z.
        const Vec3 local = glm::mix(low, high, Vec3(corner & 1U, (corner >> 1U) & 1U, corner >> 2U));
        const std::optional<Vec2> point = camera.worldToScreen(transformPoint(object.matrix(), local));
        // A corner without a place on the screen is left out, and the outline spans the others. It
        // is empty only if all eight are left out.
        if (!point) continue;
        bounds = bounds ? Rect{glm::min(bounds->min, *point), glm::max(bounds->max, *point)}
                        : Rect{*point, *point};
    }
    return bounds;
}

std::optional<Rect> outline(const Camera& camera, const Object& object, const Rect& area) {
    return outline(camera, object, Vec3(area.min, 0), Vec3(area.max, 0));
}

std::optional<Rect> masked(const Camera& camera, const Object& object, const std::optional<Rect>& area) {
    // An object under no mask keeps its whole area. If the mask itself has no outline, nothing of
    // the object remains.
    const Mask* mask = Mask::over(object);
    return mask == nullptr ? area : overlap(area, outline(camera, mask->object(), mask->area));
}

std::optional<Vec2> pointOn(const Collider& collider) {
    if (!collider.isTappable()) return std::nullopt;
    const ObjectRef eye = collider.world().mainCamera();
    if (!eye) return std::nullopt;
    const Camera& camera = eye->camera();
    const Object& object = collider.object();
    // A collider with a radius is probed through the box around it, whose corners lie outside the
    // round shape; the pick below turns such points down.
    const Vec3 reach = collider.radius > 0 ? Vec3(collider.radius) : collider.size / 2.0F;
    const std::optional<Rect> area = overlap(
        masked(camera, object, outline(camera, object, collider.centre - reach, collider.centre + reach)),
        kScreen);
    if (!area) return std::nullopt;

    for (const float up : kProbes) {
        for (const float across : kProbes) {
            // Whole pixels, so that a report that rounds the point still names the one that was
            // tested. In an area 100 wide that starts at 200, the first three tries are at 250,
            // 238 and 263, all in the middle row.
            const Vec2 point = glm::round(area->min + area->size() * Vec2(across, up));
            // The pick must meet this very object. If something else is met there, the next probe
            // is tried.
            if (camera.pick(point).get() == &object) return point;
        }
    }
    return std::nullopt;
}

std::string parentName(const Object& object) { return object.parent() ? object.parent()->name() : ""; }

bool isInDepth(const Camera& camera, const Object& object) {
    // Turning the offset back by the camera's rotation puts it in the camera's axes, where z is
    // the distance ahead.
    const float depth =
        (glm::inverse(camera.object().rotation()) * (object.position() - camera.object().position())).z;
    return depth >= camera.nearPlane && depth <= camera.farPlane;
}

// Those whose pictures no later camera wipes out.
std::vector<const Camera*> showingCameras(World& world) {
    std::vector<const Camera*> cameras;
    // The lowest int stands for no wipe at all, so that the filter below then removes nothing.
    int lastWipe = std::numeric_limits<int>::min();
    for (const Camera* camera : world.all<Camera>()) {
        if (!camera->isOn()) continue;
        cameras.push_back(camera);
        if (camera->clear == Camera::Clear::Color) lastWipe = std::max(lastWipe, camera->order);
    }
    // With cameras of order 0, 1 and 2, and a wipe by 1, only 0 goes. The wiping camera stays, as
    // its own order is not below the last wipe.
    std::erase_if(cameras, [lastWipe](const Camera* camera) { return camera->order < lastWipe; });
    return cameras;
}

}  // namespace

std::vector<SeenButton> buttonsInReach(World& world) {
    std::vector<SeenButton> buttons;
    for (const Collider* collider : world.all<Collider>()) {
        const Object& object = collider->object();
        if (const auto point = pointOn(*collider))
            buttons.push_back({object.name(), parentName(object), *point});
    }
    return buttons;
}

std::optional<Vec2> pointToTap(World& world, std::string_view name) {
    for (const Collider* collider : world.all<Collider>()) {
        const Object& object = collider->object();
        // Both accepted forms end in the object's own name, so other objects drop out before the
        // longer name is put together.
        if (!name.ends_with(object.name())) continue;
        if (name != object.name() && name != parentName(object) + "/" + object.name()) continue;
        // A namesake that cannot be reached does not end the search; the next one may be in reach.
        if (const auto point = pointOn(*collider)) return point;
    }
    return std::nullopt;
}

bool isDrawn(const Object& object) {
    const auto* renderer = object.tryGet<Renderer>();
    if (renderer != nullptr && renderer->isVisible()) return true;
    return std::ranges::any_of(object.children(), [](const Object* child) { return isDrawn(*child); });
}

std::vector<SeenText> textsInSight(World& world) {
    const std::vector<const Camera*> cameras = showingCameras(world);
    std::vector<SeenText> texts;
    for (const TextMesh* text : world.all<TextMesh>()) {
        Object& object = text->object();
        if (!object.renderer().isVisible() || text->color.a <= 0 || text->layout().glyphs.empty()) continue;
        for (const Camera* camera : cameras) {
            if ((camera->layers & object.layer) == 0 || !isInDepth(*camera, object)) continue;
            const auto box = masked(*camera, object, outline(*camera, object, text->layout().bounds));
            if (!box || !overlap(box, kScreen)) continue;
            // A line one em tall and without width is projected like the text, which gives the
            // height of its letters in pixels at this distance and scale.
            const auto letter = outline(*camera, object, Rect{Vec2(0), Vec2(0, text->layout().em)});
            texts.push_back({object.name(), text->text, *box, letter ? letter->size().y : 0});
            // One camera is enough: a text that several cameras show is listed once, with the box
            // of the first.
            break;
        }
    }
    return texts;
}

}  // namespace pelvaro
