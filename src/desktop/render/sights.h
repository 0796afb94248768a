#pragma once

#include <variant>
#include <vector>

#include "desktop/render/view.h"

namespace pelvaro {

class ParticleSystem;
class Renderer;
class TextMesh;
class Trail;
class World;

// One thing that a camera may have to draw.
struct Sight {
    // A renderer stands for its own mesh.
    std::variant<const Renderer*, const TextMesh*, const ParticleSystem*, const Trail*> subject;
    const Renderer* renderer = nullptr;  // a trail has none
    Mat4 toView{1};
    float opacity = 1;
    Rect mask = kWholePicture;
    float depth = 0;
    Sphere bounds;  // of a mesh, in the view's space
};

// From back to front, and in the order of the tree at equal depth. What is off the screen or behind the globe
// is left out. Tells the view where its globe is, if it has one.
std::vector<Sight> findSights(World& world, View& view);

}  // namespace pelvaro
