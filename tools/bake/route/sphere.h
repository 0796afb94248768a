#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "bake/geo/atlas.h"

// The Earth as the scenes have it: y is north, longitude 0 faces -z, and east of it is +x.
namespace bake {

using Vector = glm::dvec3;

inline constexpr double kEarthRadius = 10;

// The unit vector from the Earth's centre to a place, and back.
Vector upAt(LonLat place);
LonLat placeBelow(Vector point);

// Along the ground, between the places below two unit vectors.
double groundDistance(Vector a, Vector b);

// In degrees, clockwise from north.
double bearingOf(Vector up, Vector way);

// The angle that points the same way as `degrees` and lies nearest to `near`.
double unwound(double degrees, double near);

}  // namespace bake
