#include "desktop/render/view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/components/camera.h"

namespace pelvaro {

Rect intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

View::View(const Camera& camera)
    : fromWorld(camera.view()),
      projection(camera.projection()),
      perspective(camera.orthographicSize == 0),
      layers(camera.layers) {}

Rect View::areaOf(const Mat4& toView, Vec3 min, Vec3 max) const {
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    const Mat4 toClip = projection * toView;
    Rect area{Vec2(kEndless), Vec2(-kEndless)};
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = glm::mix(min, max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec4 clip = toClip * Vec4(point, 1);
        behind += clip.w <= 0 ? 1 : 0;
        area = {glm::min(area.min, Vec2(clip) / clip.w), glm::max(area.max, Vec2(clip) / clip.w)};
    }
    if (behind == 8) return {};
    return behind > 0 ? kWholePicture : area;
}

namespace {

// A mesh of facets is a little smaller than its sphere.
float coveringRadius(const Sphere& globe) { return globe.radius * 0.99F; }

}  // namespace

// It is, if it lies beyond the horizon and within the cone that the globe fills.
bool View::isBehindGlobe(const Sphere& thing) const {
    if (!globe || !perspective) return false;
    const float radius = coveringRadius(*globe);
    const float toGlobe = glm::length(globe->centre);
    const float toThing = glm::length(thing.centre);
    if (toGlobe <= radius || toThing - thing.radius < std::sqrt(toGlobe * toGlobe - radius * radius))
        return false;
    const float apart =
        std::acos(std::min(1.0F, glm::dot(globe->centre, thing.centre) / (toGlobe * toThing)));
    return apart + std::asin(thing.radius / toThing) < std::asin(radius / toGlobe);
}

// The same for a point, without roots: beyond the horizon, and at an angle to the globe's centre whose cosine
// exceeds the horizon's distance over the centre's.
bool View::isBehindGlobe(Vec3 point) const {
    if (!globe || !perspective) return false;
    const float radius = coveringRadius(*globe);
    const float horizonSquared = glm::dot(globe->centre, globe->centre) - radius * radius;
    const float distanceSquared = glm::dot(point, point);
    const float along = glm::dot(point, globe->centre);
    return horizonSquared > 0 && distanceSquared > horizonSquared && along > 0 &&
           along * along > distanceSquared * horizonSquared;
}

}  // namespace pelvaro
