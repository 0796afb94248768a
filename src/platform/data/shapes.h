#pragma once

#include <vector>

#include "platform/components/look.h"

// The few shapes that every model is put together from. They come white, with round shading.
namespace pelvaro::shapes {

struct Sprite {
    Vec2 size;
    Vec2 naturalSize;
    Vec2 pivot;
    Vec4 slice;  // left, top, right, bottom, at the natural size
    float sliceScale;
};

Mesh sprite(const Sprite& sprite);
Mesh box(Vec3 size, float round);
Mesh sphere(float radius, int sides, int rings);
Mesh torus(float radius, float thickness, float arc, int sides, int rings);
// `profile` is radius and height, from the bottom up.
Mesh lathe(const std::vector<Vec2>& profile, int sides);
Mesh prism(std::vector<Vec2> outline, float depth);
Mesh triangles(const std::vector<Vec3>& corners);

// Gives each triangle a flat face of its own.
Mesh faceted(const Mesh& mesh);
void append(Mesh& whole, const Mesh& part, const Mat4& placement, Color tint);
// Works out the mesh's bounds.
void measure(Mesh& mesh);

}  // namespace pelvaro::shapes
