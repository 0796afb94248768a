/*
 * Converts between the screen and the world for one camera, and finds what lies under a screen
 * point. view and projection carry a world point to the screen; screenToWorld goes the other way
 * with its own arithmetic, so a change to the projection has to be made in both. Rays are built
 * from screenToWorld, and pick tests them against the colliders.
 */
#include "platform/components/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/components/collider.h"
#include "platform/components/renderer.h"
#include "platform/scene/world.h"

namespace pelvaro {
namespace {

constexpr Vec2 kScreen{kScreenWidth, kScreenHeight};
constexpr float kAspect = kScreen.x / kScreen.y;

}  // namespace

// The object's scale does not count.
Mat4 Camera::view() const { return glm::inverse(compose(object().position(), object().rotation(), Vec3(1))); }

Mat4 Camera::projection() const {
    const Vec2 half = Vec2(kAspect, 1) * orthographicSize;
    const Mat4 centred = orthographicSize > 0
                             ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                             : glm::perspectiveLH_NO(glm::radians(fieldOfView), kAspect, nearPlane, farPlane);
    // Applied after the projection, the shift is multiplied by w and so survives the divide: 0.5
    // moves the picture a quarter of the screen at any depth.
    return glm::translate(Mat4(1), Vec3(shift, 0)) * centred;
}

Vec3 Camera::screenToWorld(Vec2 screenPoint, float depth) const {
    const float halfHeight =
        orthographicSize > 0 ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
    // Undoes the projection: the point becomes -1..1, loses the shift and grows to the view's half
    // size at this depth.
    const Vec2 across = (screenPoint / kScreen * 2.0F - 1.0F - shift) * Vec2(kAspect, 1) * halfHeight;
    return object().position() + object().rotation() * Vec3(across, depth);
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
    const Vec3 origin = screenToWorld(screenPoint, nearPlane);
    if (orthographicSize > 0) return {origin, object().rotation() * Vec3(0, 0, 1)};
    return {origin, glm::normalize(screenToWorld(screenPoint, farPlane) - origin)};
}

std::optional<Vec2> Camera::worldToScreen(Vec3 point) const {
    const Vec4 seen = view() * Vec4(point, 1);
    // At z 0 a perspective would divide by zero, and behind the camera it would mirror the point.
    if (seen.z <= 0) return std::nullopt;
    const Vec4 clip = projection() * seen;
    return (Vec2(clip) / clip.w + 1.0F) / 2.0F * kScreen;
}

ObjectRef Camera::pick(Vec2 screenPoint, float reach) const {
    ObjectRef nearest(world());
    // The bars around a letterboxed picture show nothing, so nothing that waits there may be tapped.
    if (screenPoint != glm::clamp(screenPoint, Vec2(0), kScreen)) return nearest;

    const Ray ray = rayThrough(screenPoint);
    const Vec3 end = ray.origin + ray.direction * reach;
    float nearestEntry = 1;
    for (const Collider* collider : world().all<Collider>()) {
        if ((collider->object().layer & layers) == 0 || !collider->isTappable()) continue;
        const std::optional<float> entry = collider->entry(ray.origin, end);
        // Of two at the same depth the later one is drawn on top.
        if (!entry || *entry > nearestEntry + 1e-6F) continue;
        const Mask* mask = Mask::over(collider->object());
        // Tested before the collider counts as nearest, so one that is masked here does not hide
        // another behind it.
        if (mask != nullptr && !mask->contains(glm::mix(ray.origin, end, *entry))) continue;
        nearest = collider->object();
        nearestEntry = *entry;
    }
    return nearest;
}

}  // namespace pelvaro
