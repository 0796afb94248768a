/*
 * Builds meshes, materials and fonts from a node's attributes, looking up pictures and named
 * materials in the library. readMesh makes a sprite from a node without children and otherwise
 * leaves the work to readShapes, then measures the result and shares it as const. readMaterial
 * starts from a named material or a plain one and lays the node's attributes over it.
 */
#include "platform/data/read_look.h"

#include "platform/base/strings.h"
#include "platform/data/library.h"
#include "platform/data/read_shapes.h"
#include "platform/data/shapes.h"

namespace pelvaro {
namespace {

// Null means either that the attribute is absent, which is fine and silent, or that the picture
// was not found, which is complained about.
PicturePtr readPicture(const Node& node, std::string_view key, Library& library) {
    if (!node.has(key)) return nullptr;
    PicturePtr picture = library.tryPicture(node.text(key));
    if (!picture) node.complain("finds no picture " + inQuotes(node.text(key)));
    return picture;
}

Vec4 readSlice(const Node& node) {
    const std::vector<float> slice = node.numbers("slice");
    // Four numbers are the borders at the left, top, right and bottom, as shapes::sprite uses
    // them; a single number serves for all four.
    if (slice.size() == 4) return {slice[0], slice[1], slice[2], slice[3]};
    return Vec4(node.number("slice", 0));
}

Mesh readSprite(const Node& node, Library& library) {
    PicturePtr picture = readPicture(node, "picture", library);
    // A sprite whose picture comes with a named material still takes its natural size from it.
    const PicturePtr shown =
        !picture && node.has("material") ? library.material(node.text("material")).picture : picture;
    // Without a picture the natural size is 1 by 1. It is also passed on beside the chosen size,
    // because slices are measured against the picture and not against the stretched sprite.
    const Vec2 natural = shown ? Vec2(shown->width, shown->height) / kDrawingPixelsPerUnit : Vec2(1);
    Mesh mesh = shapes::sprite({node.vec2("size", natural), natural, node.vec2("pivot", Vec2(0.5F)),
                                readSlice(node), node.number("sliceScale", 1)});
    mesh.picture = std::move(picture);
    return mesh;
}

}  // namespace

MeshPtr readMesh(const Node& node, Library& library) {
    Mesh mesh = node.children.empty() ? readSprite(node, library) : readShapes(node, library);
    // The bounds have to be set now, since the mesh is const from the next line on.
    shapes::measure(mesh);
    return std::make_shared<const Mesh>(std::move(mesh));
}

Material readMaterial(const Node& node, Library& library, Shading shading) {
    // This is a copy, so the attributes below change this use alone and not the material defined
    // in the library. The shading passed in counts only when no material is named.
    Material material =
        node.has("material") ? library.material(node.text("material")) : Material{.shading = shading};
    using enum Shading;
    material.shading = node.choice<Shading>(
        "shading",
        {{"flat", Flat}, {"additive", Additive}, {"lit", Lit}, {"globe", Globe}, {"atmosphere", Atmosphere}},
        material.shading);
    material.color = node.color("color", material.color);
    // A sprite's own picture belongs to its mesh, so that it changes with the mesh.
    if (node.tag != "sprite" && node.has("picture")) material.picture = readPicture(node, "picture", library);
    if (node.has("detail")) material.detail = readPicture(node, "detail", library);
    material.textureScale = node.vec2("textureScale", material.textureScale);
    material.keepsProportions = node.flag("fit", material.keepsProportions);
    return material;
}

FontPtr readFont(const Node& node, Library& library) {
    return std::make_shared<const Font>(
        Font{node.text("name"), node.number("baseline", 0), readPicture(node, "coin", library)});
}

}  // namespace pelvaro
