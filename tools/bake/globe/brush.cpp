/*
 * Supplies smooth noise on the sphere and a ramp with two steps, with which colours can be varied.
 */
#include "bake/globe/brush.h"

#include <glm/gtc/noise.hpp>
#include <glm/trigonometric.hpp>

namespace bake {

double noiseAt(LonLat place, float frequency, float seed) {
    const auto lon = static_cast<float>(glm::radians(place.lon));
    const auto lat = static_cast<float>(glm::radians(place.lat));
    const glm::vec3 point(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
    // The seed shifts all three coordinates, so another seed samples another part of the noise.
    // The second, finer layer adds detail at less than half the strength.
    return glm::simplex(point * frequency + seed) + 0.45F * glm::simplex(point * frequency * 2.7F - seed);
}

double inSteps(double value, double first, double second, double softness) {
    const auto step = [&](double at) { return glm::smoothstep(at - softness, at + softness, value); };
    return (step(first) + step(second)) / 2;
}

}  // namespace bake
