#pragma once

#include <optional>

#include "platform/base/maths.h"

namespace pelvaro {

class Camera;

struct Sphere {
    Vec3 centre{0};
    float radius = 0;
};

// Areas of the picture are given in clip space, from -1 to 1.
inline constexpr Rect kWholePicture{{-1, -1}, {1, 1}};

Rect intersection(const Rect& a, const Rect& b);
inline bool isWholePicture(const Rect& area) {
    return area.min == kWholePicture.min && area.max == kWholePicture.max;
}
inline bool isEmpty(const Rect& area) { return area.min.x >= area.max.x || area.min.y >= area.max.y; }
inline bool overlap(const Rect& a, const Rect& b) { return !isEmpty(intersection(a, b)); }

// What one camera sees. In its space the eye is at the origin and looks along z.
struct View {
    explicit View(const Camera& camera);

    // The part of the picture that a box may cover; `toView` leads from the box's space to the view's.
    Rect areaOf(const Mat4& toView, Vec3 min, Vec3 max) const;
    Vec3 towardEye(Vec3 point) const { return perspective ? -glm::normalize(point) : Vec3(0, 0, -1); }
    // Whether the globe stands between the eye and all of it. Nothing is, without a globe or perspective.
    bool isBehindGlobe(const Sphere& thing) const;
    bool isBehindGlobe(Vec3 point) const;

    Mat4 fromWorld{1};
    Mat4 projection{1};
    bool perspective;
    unsigned layers;
    std::optional<Sphere> globe;
};

}  // namespace pelvaro
