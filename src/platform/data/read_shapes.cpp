/*
 * Builds one mesh out of a tree of shape nodes. readShapes hands its children to addShape, which
 * makes a solid, takes a mesh from the library or gathers a group by calling itself, and then
 * appends the result to the mesh around it with the node's pose and tint. Colour and smoothness
 * pass down through the groups as a Finish, and a nested node may override them. Colours end up in
 * the vertices, so one mesh can hold many of them.
 */
#include "platform/data/read_shapes.h"

#include <algorithm>
#include <utility>

#include "platform/data/library.h"
#include "platform/data/shapes.h"

namespace pelvaro {
namespace {

// What a shape takes over from the groups around it.
struct Finish {
    Color color = kWhite;
    bool smooth = false;
};

template <class Point>
std::vector<Point> pointsIn(const Node& node, const std::vector<float>& numbers) {
    if (numbers.empty() || numbers.size() % Point::length() != 0) node.complain("has an incomplete point");
    // The division drops an incomplete point at the end: seven numbers read as Vec2 give three
    // points, and the seventh is ignored.
    std::vector<Point> points(numbers.size() / Point::length());
    for (std::size_t i = 0; i < points.size() * Point::length(); ++i) {
        points[i / Point::length()][i % Point::length()] = numbers[i];
    }
    return points;
}

Mesh readSolid(const Node& node) {
    const auto count = [&node](std::string_view key, int usual) {
        // Fewer than two sides or rings are raised to two.
        return std::max(2, node.integer(key, usual));
    };
    if (node.tag == "box") return shapes::box(node.vec3("size", Vec3(1)), node.number("round", 0));
    if (node.tag == "sphere") {
        const int sides = count("sides", 12);
        // The rings follow from the sides unless given: 12 sides make 8 rings.
        return shapes::sphere(node.number("radius", 0.5F), sides, count("rings", sides * 2 / 3));
    }
    if (node.tag == "cylinder") {
        const float radius = node.number("radius", 0.5F);
        const float half = node.number("height", 1) / 2;
        // The outline runs from the axis along the foot, up the side and back to the axis, which
        // makes lathe's normals point outward. A top of 0 gives a cone, whose last stretch has no
        // length and is skipped there.
        return shapes::lathe({{0, -half}, {radius, -half}, {node.number("top", radius), half}, {0, half}},
                             count("sides", 12));
    }
    if (node.tag == "torus") {
        return shapes::torus(node.number("radius", 0.5F), node.number("thickness", 0.1F),
                             node.number("arc", 360), count("sides", 16), count("rings", 6));
    }
    if (node.tag == "lathe")
        return shapes::lathe(pointsIn<Vec2>(node, node.numbers("points")), count("sides", 12));
    if (node.tag == "prism") {
        return shapes::prism(pointsIn<Vec2>(node, node.numbers("points")), node.number("depth", 0.1F));
    }
    if (node.tag == "triangles") return shapes::triangles(pointsIn<Vec3>(node, node.numbersIn(node.content)));
    node.reject();
    return {};
}

// Colours a shape evenly from its foot to its top.
void grade(Mesh& mesh, Color foot, Color top) {
    shapes::measure(mesh);
    // The lower limit keeps a flat shape from dividing by zero; its vertices all take the foot
    // colour.
    const float height = std::max(mesh.max.y - mesh.min.y, 1e-6F);
    for (Vertex& vertex : mesh.vertices)
        vertex.color = glm::mix(foot, top, (vertex.position.y - mesh.min.y) / height);
}

// The finish is passed by value, so what a node overrides reaches its children but not its
// siblings.
void addShape(const Node& node, Library& library, Finish finish, Mesh& whole) {
    finish = {node.color("color", finish.color), node.flag("smooth", finish.smooth)};
    Mesh own;
    const Mesh* shape = &own;
    Color tint = finish.color;
    if (node.tag == "group") {
        for (const Node& child : node.children) addShape(child, library, finish, own);
        // The children have already taken the group's colour through the finish, and tinting here
        // would apply it twice.
        tint = kWhite;
    } else if (node.tag == "part") {
        if (const MeshPtr part = library.mesh(node.required("mesh"))) shape = part.get();
    } else {
        own = finish.smooth ? readSolid(node) : shapes::faceted(readSolid(node));
        if (const Color below = node.color("colorBelow", tint); below != tint) {
            // The gradient writes the tint into the vertices as the top colour, so the tint itself
            // becomes white for the append below.
            grade(own, below, std::exchange(tint, kWhite));
        }
    }

    const Pose pose = readPose(node);
    const Mat4 placement = compose(pose.position, pose.rotation, pose.scale);
    shapes::append(whole, *shape, placement, tint);
    const Vec3 mirror =
        node.choice<Vec3>("mirror", {{"x", {-1, 1, 1}}, {"y", {1, -1, 1}}, {"z", {1, 1, -1}}}, Vec3(1));
    // Adds a second copy beside the first. The mirror is applied after the placement, so it
    // reflects about the origin of the surrounding group: a shape at x = 2 gets its twin at x =
    // -2.
    if (mirror != Vec3(1))
        shapes::append(whole, *shape, compose(Vec3(0), kNoRotation, mirror) * placement, tint);
}

}  // namespace

Pose readPose(const Node& node) {
    return {node.vec3("at", Vec3(0)), fromEuler(node.vec3("turn", Vec3(0))), node.vec3("scale", Vec3(1))};
}

Mesh readShapes(const Node& node, Library& library) {
    // Only smoothness is taken from the enclosing node. For a model, its colour goes into the
    // material through readMaterial.
    const Finish finish{.smooth = node.flag("smooth", false)};
    Mesh mesh;
    for (const Node& child : node.children) addShape(child, library, finish, mesh);
    return mesh;
}

}  // namespace pelvaro
