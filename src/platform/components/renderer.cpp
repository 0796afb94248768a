/*
 * Decides whether a renderer is drawn and how its mesh is scaled, and what a mask lets show. The
 * answers are worked out from the object tree at each call.
 */
#include "platform/components/renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/scene/object.h"

namespace pelvaro {

bool Renderer::isOn() const {
    if (!enabled || !withParent) return enabled;
    // Starting at the parent keeps a renderer from finding itself; the nearest one above may ask
    // its own parents in turn.
    const ObjectRef above = object().parent();
    const Renderer* nearest = above ? above->tryGetInParents<Renderer>() : nullptr;
    return nearest == nullptr || nearest->isOn();
}

bool Renderer::isVisible() const { return isOn() && object().isActive() && object().effectiveOpacity() > 0; }

Mat4 Renderer::meshMatrix() const {
    if (!material.keepsProportions || !mesh || !picture()) return object().matrix();
    const Vec3 size = mesh->max - mesh->min;
    const float wider =
        static_cast<float>(picture()->width) / static_cast<float>(picture()->height) / (size.x / size.y);
    // Only ever shrinks: a 200 by 100 picture on a square mesh gives wider 2 and halves the
    // height.
    return glm::scale(object().matrix(), wider > 1 ? Vec3(1, 1 / wider, 1) : Vec3(wider, 1, 1));
}

const Mask* Mask::over(const Object& object) { return object.tryGetInParents<Mask>(); }

bool Mask::contains(Vec3 worldPoint) const {
    const Vec3 point = transformPoint(glm::inverse(object().matrix()), worldPoint);
    return point.x >= area.min.x && point.x <= area.max.x && point.y >= area.min.y && point.y <= area.max.y;
}

}  // namespace pelvaro
