#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees.
namespace pelvaro {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // red, green, blue, alpha, each 0..1

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// The screen as the scripts see it, whatever the size of the window. Its origin is at the bottom left.
inline constexpr int kScreenWidth = 1920;
inline constexpr int kScreenHeight = 1080;
// Of that screen, in the interface. Drawings are baked larger, so that they stay sharp on a larger screen.
inline constexpr float kPixelsPerUnit = 100;
inline constexpr float kDrawingScale = 2;
inline constexpr float kDrawingPixelsPerUnit = kDrawingScale * kPixelsPerUnit;

inline constexpr int kFramesPerSecond = 60;

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

// Euler angles apply z, then x, then y, and read back as 0..360.
Quat fromEuler(Vec3 degrees);
Vec3 toEuler(Quat rotation);

// The rotation whose z axis points along `forward`, as upright as can be.
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

}  // namespace pelvaro
