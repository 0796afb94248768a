#include "platform/base/maths.h"

#include <algorithm>
#include <cmath>

namespace pelvaro {
namespace {

// Rounding may leave an angle a hair below 0, which must not read back as a whole turn.
float toTurnDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    if (std::abs(degrees) < 1e-3F) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0F, 1.0F));
    // Looking straight up or down, yaw and roll are the same turn: yaw takes it all.
    if (std::abs(axes[2].y) > 0.99999F) {
        return {toTurnDegrees(pitch), toTurnDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {toTurnDegrees(pitch), toTurnDegrees(std::atan2(axes[2].x, axes[2].z)),
            toTurnDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6F) return kNoRotation;
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    const Vec3 x = glm::length(side) < 1e-6F ? Vec3(1, 0, 0) : glm::normalize(side);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance ? to : from + (to - from) * (maxDistance / distance);
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace pelvaro
