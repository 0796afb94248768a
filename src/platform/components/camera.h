#pragma once

#include <optional>

#include "platform/base/maths.h"
#include "platform/scene/object.h"

namespace pelvaro {

// Looks along its object's z axis. Cameras draw by rising `order`.
class Camera : public Component {
public:
    enum class Clear { Color, DepthOnly };

    using Component::Component;

    bool enabled = true;
    bool isMain = false;
    int order = 0;
    unsigned layers = kInterfaceLayer;
    Clear clear = Clear::DepthOnly;
    Color background = kBlack;
    float orthographicSize = 0;  // half the view's height in units; 0 for a perspective
    float fieldOfView = 40;      // vertical
    Vec2 shift{0};               // slides the picture, in halves of the screen, without turning the view
    float nearPlane = 0.3F;
    float farPlane = 200;

    bool isOn() const { return enabled && object().isActive(); }

    Mat4 view() const;
    Mat4 projection() const;  // to OpenGL's clip space

    Ray rayThrough(Vec2 screenPoint) const;
    // `depth` is along the camera's own z axis.
    Vec3 screenToWorld(Vec2 screenPoint, float depth) const;
    // Nothing for a point behind the camera.
    std::optional<Vec2> worldToScreen(Vec3 point) const;

    // The object of the nearest enabled collider under the point, drawn or not; triggers are not picked.
    ObjectRef pick(Vec2 screenPoint, float reach = 200) const;
};

}  // namespace pelvaro
