/*
 * Converts between places in degrees and unit vectors from the Earth's centre, and measures
 * distances and bearings with those vectors.
 */
#include "bake/route/sphere.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace bake {

Vector upAt(LonLat place) {
    const double lat = glm::radians(place.lat);
    const double lon = glm::radians(place.lon);
    return {std::cos(lat) * std::sin(lon), std::sin(lat), -std::cos(lat) * std::cos(lon)};
}

LonLat placeBelow(Vector point) {
    return {glm::degrees(std::atan2(point.x, -point.z)), glm::degrees(std::asin(glm::normalize(point).y))};
}

double groundDistance(Vector a, Vector b) {
    return kEarthRadius * std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b));
}

// `up` must not be a pole: the cross product is zero there and gives no east.
double bearingOf(Vector up, Vector way) {
    const Vector east = glm::normalize(glm::cross(up, Vector(0, 1, 0)));
    return glm::degrees(std::atan2(glm::dot(way, east), glm::dot(way, glm::cross(east, up))));
}

// remainder() stays within -180 to 180, so 350 near 10 becomes 10 - 20 = -10.
double unwound(double degrees, double near) { return near + std::remainder(degrees - near, 360); }

}  // namespace bake
