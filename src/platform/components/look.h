#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/maths.h"
#include "platform/host/media.h"

// Meshes, materials and fonts: what the things of a scene look like.
namespace pelvaro {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 0, -1};
    Vec2 uv{0};  // (0, 0) is the top left of the picture
    Color color = kWhite;
};

// Triangles, clockwise when seen from the front. A sprite is a flat mesh that brings its own picture, so
// giving a button another's mesh gives it the other's face.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    PicturePtr picture;
    Vec3 min{0};
    Vec3 max{0};
};
using MeshPtr = std::shared_ptr<const Mesh>;

enum class Shading {
    Flat,      // unlit, blended, seen from both sides: sprites
    Additive,  // as Flat, but adds its light
    Lit,       // solid and softly lit; blended only while it is faded
    Globe,     // as Lit, with land, sea and borders painted from `picture` and `detail`
    // Blended, and strongest where the surface turns away from the viewer. Only for spheres, scaled evenly:
    // they are drawn turned towards the viewer.
    Atmosphere,
};

// Each renderer has a copy of its own.
struct Material {
    std::string name;
    Shading shading = Shading::Flat;
    Color color = kWhite;
    PicturePtr picture;  // in place of the mesh's own
    PicturePtr detail;
    Vec2 textureScale{1};
    bool keepsProportions = false;  // a flat mesh shrinks along one axis to suit the picture
};

struct Font {
    std::string name;
    float baseline = 0;  // how far it lifts a text, as a multiple of the text's `drop`
    PicturePtr coin;     // drawn for kCoinMark; without it the mark is a character like any other
};
using FontPtr = std::shared_ptr<const Font>;

}  // namespace pelvaro
