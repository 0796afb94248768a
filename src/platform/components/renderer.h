#pragma once

#include "platform/components/look.h"
#include "platform/scene/component.h"

namespace pelvaro {

// Shows its object's mesh, text or particles; an object has one of the three.
class Renderer : public Component {
public:
    using Component::Component;

    bool enabled = true;
    // Shown only while the nearest renderer above is: a button's icon goes with the button.
    bool withParent = false;
    MeshPtr mesh;
    Material material;

    // Enabled, as is any renderer that it goes with. Activity and opacity are the object's matter.
    bool isOn() const;
    bool isVisible() const;

    const PicturePtr& picture() const { return material.picture || !mesh ? material.picture : mesh->picture; }
    // From the mesh to the world, with the picture's proportions where the material keeps them.
    Mat4 meshMatrix() const;
};

// Nothing below its object is drawn or picked outside this rectangle of the object's own space.
class Mask : public Component {
public:
    using Component::Component;

    Rect area;

    // The nearest one at or above the object, or null.
    static const Mask* over(const Object& object);
    bool contains(Vec3 worldPoint) const;
};

}  // namespace pelvaro
