/*
 * Generates the geometry of meshes: sprites, boxes, balls, rings, turned and extruded outlines,
 * and loose triangles. Most shapes describe a vertex as a function of column and row and let
 * addGrid lay out the vertices and join them; addTriangle then drops empty triangles and settles
 * the winding from the normals. So a generator must supply normals that point outward, but need
 * not care about corner order. faceted, append and measure work on finished meshes, to flatten the
 * shading, combine parts and find the bounds.
 */
#include "platform/data/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace pelvaro::shapes {
namespace {

using Corners = std::array<std::uint32_t, 3>;

// Not normalised: the length is twice the triangle's area, and zero when the corners lie on one
// line, which callers use to drop such triangles.
Vec3 faceNormal(const Mesh& mesh, Corners corners) {
    const Vec3 first = mesh.vertices[corners[0]].position;
    return glm::cross(mesh.vertices[corners[1]].position - first, mesh.vertices[corners[2]].position - first);
}

// Turns the triangle to face the way of its normals, so that no shape has to mind its winding.
void addTriangle(Mesh& mesh, Corners corners) {
    const Vec3 normal = faceNormal(mesh, corners);
    // Leaves out triangles without area, such as those at the poles of a ball, where a whole row
    // of the grid meets in one point.
    if (glm::length(normal) < 1e-10F) return;
    Vec3 outward(0);
    for (const std::uint32_t corner : corners) outward += mesh.vertices[corner].normal;
    if (glm::dot(normal, outward) < 0) std::swap(corners[1], corners[2]);
    mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
}

// Adds (columns + 1) * (rows + 1) vertices, row by row, and two triangles for each cell. Numbering
// starts after the vertices already there, so several grids can share a mesh.
template <class VertexAt>
void addGrid(Mesh& mesh, int columns, int rows, VertexAt vertexAt) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) mesh.vertices.push_back(vertexAt(column, row));
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 2 columns a row holds 3 vertices, so the cell at row 1, column 1 has its corner
            // at first + 4 and the one below at first + 7.
            const std::uint32_t corner = first + row * (columns + 1) + column;
            const std::uint32_t below = corner + columns + 1;
            addTriangle(mesh, {corner, corner + 1, below});
            addTriangle(mesh, {corner + 1, below + 1, below});
        }
    }
}

float share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

// Swings a radius and a height around y; 0 degrees is toward -z.
Vec3 swung(Vec2 point, float degrees) {
    const float angle = glm::radians(degrees);
    // For example, (1, 0) at 90 degrees lands on +x, and at 180 degrees on +z.
    return {point.x * std::sin(angle), point.y, -point.x * std::cos(angle)};
}

// Exact at the quarters, so that the poles of a ball are points.
Vec2 onCircle(float degrees) {
    const Vec2 point{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    // In floating point the cosine of 90 degrees is not quite zero; parts below 1e-6 are set to
    // exactly 0.
    return glm::mix(point, Vec2(0), glm::lessThan(glm::abs(point), Vec2(1e-6F)));
}

// To the right of the way from one point to the next: outward, on an outline that runs counter-clockwise.
Vec2 sideOf(Vec2 from, Vec2 to) {
    // From (0, 0) to (1, 0) the side is (0, -1). Equal points give zero, which normalising could
    // not, and lathe relies on that to skip them.
    return from == to ? Vec2(0) : glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool isEar(const std::vector<Vec2>& points, const std::vector<std::uint32_t>& left, Corners ear) {
    const Vec2 a = points[ear[0]];
    const Vec2 b = points[ear[1]];
    const Vec2 c = points[ear[2]];
    // The corner must not bend inward, and no other remaining point may lie in the triangle or on
    // its edges. Points that coincide with a corner do not count, which also excludes the ear's
    // own three.
    return cross(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
               const Vec2 p = points[other];
               if (p == a || p == b || p == c) return false;
               return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
           });
}

// Cuts one corner after another off a counter-clockwise outline.
std::vector<Corners> triangulate(const std::vector<Vec2>& points) {
    std::vector<std::uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<Corners> cut;
    // Counts the corners refused in a row. After a full round without an ear the loop gives up, so
    // an outline that crosses itself ends with a part uncut instead of running forever.
    for (std::size_t tries = 0; left.size() >= 3 && tries < left.size();) {
        // Not ranges::rotate, which clang-tidy 14 cannot parse in GCC 12's library.
        std::rotate(left.begin(), left.begin() + 1, left.end());
        const Corners ear{left[0], left[1], left[2]};
        ++tries;
        if (!isEar(points, left, ear)) continue;
        cut.push_back(ear);
        // The middle corner is the tip that was cut off; its neighbours stay. A simple outline of
        // n points thus gives n - 2 triangles, two for a square.
        left.erase(left.begin() + 1);
        tries = 0;
    }
    return cut;
}

// Where a sprite is cut along one axis: each cut's share of the sprite, and of the picture.
std::vector<Vec2> cutsOf(float size, float natural, float before, float after, float scale) {
    // Without borders a single cell shows the whole picture.
    if (before + after == 0) return {{0, 0}, {1, 1}};
    // Shrinks the borders when they would not fit. With size 1, natural size 4 and borders of 1 on
    // both sides at scale 1, shown is 0.5: the cuts meet at 0.5 of the sprite, while in the
    // picture they stay at 0.25 and 0.75.
    const float shown = std::min(scale, size / (before + after)) / size;
    return {{0, 0}, {before * shown, before / natural}, {1 - after * shown, 1 - after / natural}, {1, 1}};
}

}  // namespace

Mesh sprite(const Sprite& sprite) {
    const auto across =
        cutsOf(sprite.size.x, sprite.naturalSize.x, sprite.slice.x, sprite.slice.z, sprite.sliceScale);
    const auto down =
        cutsOf(sprite.size.y, sprite.naturalSize.y, sprite.slice.y, sprite.slice.w, sprite.sliceScale);
    Mesh mesh;
    addGrid(mesh, static_cast<int>(across.size()) - 1, static_cast<int>(down.size()) - 1, [&](int x, int y) {
        // The cuts down are counted from the top but y points up, hence the 1 minus. The pivot
        // becomes the origin: a size of 2 by 1 with its pivot at 0.5 spans x from -1 to 1 and y
        // from -0.5 to 0.5.
        const Vec2 position = (Vec2(across[x].x, 1 - down[y].x) - sprite.pivot) * sprite.size;
        return Vertex{.position = {position, 0}, .uv = {across[x].y, down[y].y}};
    });
    return mesh;
}

Mesh box(Vec3 size, float round) {
    const Vec3 half = size / 2.0F;
    // The core is the box without its rounding, which is capped at the smallest half side. Size 1
    // with round 0.2 has a half of 0.5 and a core of 0.3.
    const Vec3 core = half - std::min({round, half.x, half.y, half.z});
    const std::vector<Vec3> stops =
        round > 0 ? std::vector{-half, -core, core, half} : std::vector{-half, half};
    const int cells = static_cast<int>(stops.size()) - 1;
    Mesh mesh;
    for (int face = 0; face < 6; ++face) {
        // Faces 0 to 2 look along +x, +y and +z, and 3 to 5 the opposite ways.
        const int axis = face % 3;
        Vec3 outward(0);
        outward[axis] = face < 3 ? 1 : -1;
        addGrid(mesh, cells, cells, [&](int column, int row) {
            Vec3 point = outward * half;
            point[(axis + 1) % 3] = stops[column][(axis + 1) % 3];
            point[(axis + 2) % 3] = stops[row][(axis + 2) % 3];
            // Takes a point of the sharp box to the nearest point of the core, then moves out from
            // there by the rounding, which is the same on every axis. With no rounding both points
            // coincide, and the face's own direction serves as the normal.
            const Vec3 inner = glm::clamp(point, -core, core);
            const Vec3 normal = point == inner ? outward : glm::normalize(point - inner);
            return Vertex{inner + normal * (half.x - core.x), normal};
        });
    }
    return mesh;
}

Mesh sphere(float radius, int sides, int rings) {
    Mesh mesh;
    addGrid(mesh, sides, rings, [&](int side, int ring) {
        const Vec2 uv{share(side, sides), share(ring, rings)};
        // Ring 0 is the pole at the top. The sides go from -180 to 180 degrees, so the middle of
        // the picture faces -z and its seam lies at +z, where the vertices are doubled to hold
        // both ends of the picture.
        const Vec3 normal = swung(onCircle(90 - uv.y * 180), uv.x * 360 - 180);
        return Vertex{normal * radius, normal, uv};
    });
    return mesh;
}

Mesh torus(float radius, float thickness, float arc, int sides, int rings) {
    Mesh mesh;
    addGrid(mesh, sides, rings, [&](int side, int ring) {
        // The arc is centred on -z: 180 degrees run from -90 to 90. The ends of an open arc are
        // not closed.
        const float angle = (share(side, sides) - 0.5F) * arc;
        const Vec2 outward = onCircle(share(ring, rings) * 360);
        return Vertex{swung(Vec2(radius, 0) + outward * thickness, angle), swung(outward, angle)};
    });
    return mesh;
}

// Each stretch of the profile gets its own grid, so a point between two stretches has separate
// vertices and may carry a different normal for each.
Mesh lathe(const std::vector<Vec2>& profile, int sides) {
    Mesh mesh;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 own = sideOf(profile[i], profile[i + 1]);
        if (own == Vec2(0)) continue;
        // A gentle bend is shaded round, and a sharp one stays an edge.
        const auto joined = [own](Vec2 other) {
            // 0.6 is the cosine of about 53 degrees. A cylinder's wall and cap stand at a right
            // angle, with a dot product of 0, so their edge stays sharp.
            return glm::dot(own, other) > 0.6F ? glm::normalize(own + other) : own;
        };
        const std::array normals{
            i > 0 ? joined(sideOf(profile[i - 1], profile[i])) : own,
            i + 2 < profile.size() ? joined(sideOf(profile[i + 1], profile[i + 2])) : own};
        addGrid(mesh, sides, 1, [&](int side, int end) {
            // Half a step is added so that a flat side and not an edge faces -z. With 4 sides the
            // edges stand at 45, 135, 225 and 315 degrees, in line with the axes.
            const float angle = (share(side, sides) + share(1, 2 * sides)) * 360;
            return Vertex{swung(profile[i + end], angle), swung(normals[end], angle)};
        });
    }
    return mesh;
}

Mesh prism(std::vector<Vec2> outline, float depth) {
    const auto next = [&outline](std::size_t i) { return outline[(i + 1) % outline.size()]; };
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += cross(outline[i], next(i));
    // The sum is twice the signed area, negative for a clockwise outline. Both triangulate and
    // sideOf need it counter-clockwise.
    if (area < 0) std::ranges::reverse(outline);

    Mesh mesh;
    const std::vector<Corners> cap = triangulate(outline);
    for (const float way : {-1.0F, 1.0F}) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec2 point : outline) mesh.vertices.push_back({{point, way * depth / 2}, {0, 0, way}});
        // Both caps use the same cut, and addTriangle turns the one at the back by its normals.
        for (const Corners& each : cap)
            addTriangle(mesh, {first + each[0], first + each[1], first + each[2]});
    }
    // The walls have vertices of their own, so their normals stay square to each side and the
    // edges look sharp.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        addGrid(mesh, 1, 1, [&](int end, int back) {
            return Vertex{{end == 0 ? outline[i] : next(i), back == 0 ? -depth / 2 : depth / 2},
                          {sideOf(outline[i], next(i)), 0}};
        });
    }
    return mesh;
}

Mesh triangles(const std::vector<Vec3>& corners) {
    Mesh mesh;
    for (const Vec3 corner : corners) mesh.vertices.push_back({corner});
    // Corners beyond the last full three get no index, and faceted then leaves them out: 7 corners
    // make 2 triangles. Here the winding in the data decides which way a triangle faces.
    mesh.indices.resize(corners.size() / 3 * 3);
    std::iota(mesh.indices.begin(), mesh.indices.end(), 0);
    return faceted(mesh);
}

// Gives every triangle three vertices of its own with the normal of its face. Colours and picture
// coordinates are kept, while the old normals are replaced by what the winding says.
Mesh faceted(const Mesh& mesh) {
    Mesh facets;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Corners corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const Vec3 normal = faceNormal(mesh, corners);
        if (normal == Vec3(0)) continue;
        for (const std::uint32_t corner : corners) {
            facets.indices.push_back(static_cast<std::uint32_t>(facets.vertices.size()));
            facets.vertices.emplace_back(mesh.vertices[corner]).normal = glm::normalize(normal);
        }
    }
    return facets;
}

void append(Mesh& whole, const Mesh& part, const Mat4& placement, Color tint) {
    const auto first = static_cast<std::uint32_t>(whole.vertices.size());
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. It
    // needs a placement that can be inverted, so no scale may be 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (const Vertex& vertex : part.vertices) {
        whole.vertices.push_back({transformPoint(placement, vertex.position),
                                  glm::normalize(forNormals * vertex.normal), vertex.uv,
                                  vertex.color * tint});
    }
    const std::size_t start = whole.indices.size();
    for (const std::uint32_t index : part.indices) whole.indices.push_back(first + index);
    // A mirror turns triangles inside out, and reading their corners backwards turns them back.
    if (glm::determinant(placement) < 0) {
        // Starts at the new indices, so earlier parts stay as they are. 0 1 2 3 4 5 becomes 5 4 3
        // 2 1 0, which also swaps the order of the triangles, to no harm.
        std::reverse(whole.indices.begin() + static_cast<std::ptrdiff_t>(start), whole.indices.end());
    }
}

void measure(Mesh& mesh) {
    if (mesh.vertices.empty()) return;
    // Starts from a real vertex, so the origin is not counted in by accident. An empty mesh keeps
    // the bounds it had.
    mesh.min = mesh.max = mesh.vertices.front().position;
    for (const Vertex& vertex : mesh.vertices) {
        mesh.min = glm::min(mesh.min, vertex.position);
        mesh.max = glm::max(mesh.max, vertex.position);
    }
}

}  // namespace pelvaro::shapes
