/*
 * Turns the points of a trail into a band of edges. Each point, and last the object itself,
 * becomes a station in the view's space with a facing and a strength, and stations that nearly
 * coincide are merged. Each station is then widened at right angles both to the line between its
 * neighbours and to its facing.
 */
#include "desktop/render/trail_band.h"

#include <algorithm>

#include "platform/components/trail.h"
#include "platform/scene/world.h"

namespace pelvaro {
namespace {

// In radii of the globe, from its centre.
constexpr float kLowest = 1.002F;
constexpr float kNearGlobe = 1.25F;

constexpr float kShortestStep = 1e-3F;
constexpr float kWidthAtEnd = 0.25F;

struct Station {
    Vec3 position;
    Vec3 facing;
    float strength;
};

Station stationAt(Vec3 inWorld, float strength, const View& view) {
    const Vec3 position = transformPoint(view.fromWorld, inWorld);
    if (view.globe) {
        const Vec3 up = position - view.globe->centre;
        const float height = glm::length(up) / view.globe->radius;
        // A point at the very centre has no direction upwards, and its height would be a divisor
        // of zero below.
        if (height > 0 && height < kNearGlobe) {
            // Lifts what lies too low and leaves the rest: a height of 0.95 is scaled by 1.002 /
            // 0.95 to 1.002 radii, while 1.1 keeps its place.
            return {view.globe->centre + up * std::max(1.0F, kLowest / height), up, strength};
        }
    }
    return {position, view.towardEye(position), strength};
}

std::vector<Station> stationsOf(const Trail& trail, const View& view) {
    std::vector<Station> stations;
    const auto add = [&](Vec3 position, float strength) {
        const Station station = stationAt(position, std::clamp(strength, 0.0F, 1.0F), view);
        // Steps this short give no dependable direction for the band.
        if (stations.empty() || glm::distance(stations.back().position, station.position) > kShortestStep) {
            stations.push_back(station);
        }
    };
    const float now = trail.world().time();
    // Strength falls evenly with age: with a time of 4, a point born 1 ago gets 0.75.
    for (const Trail::Point& point : trail.points()) add(point.position, 1 - (now - point.born) / trail.time);
    add(trail.object().position(), 1);
    return stations;
}

}  // namespace

std::vector<BandEdge> trailBand(const Trail& trail, const View& view) {
    const std::vector<Station> stations = stationsOf(trail, view);
    std::vector<BandEdge> band;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const Station& station = stations[i];
        // The first and the last station stand in for their own missing neighbour. A lone station
        // gets a zero vector and is skipped below.
        const Vec3 along =
            stations[std::min(i + 1, stations.size() - 1)].position - stations[i > 0 ? i - 1 : 0].position;
        const Vec3 across = glm::cross(along, station.facing);
        // Also zero where the trail runs straight along its facing; normalising it would divide by
        // zero.
        if (glm::length(across) == 0) continue;
        // With a width of 2 and a strength of 0.5 the factor is 0.625, and so is the half width.
        const Vec3 half =
            glm::normalize(across) * glm::mix(kWidthAtEnd, 1.0F, station.strength) * trail.width / 2.0F;
        band.push_back({station.position - half, station.position + half, station.strength});
    }
    return band;
}

}  // namespace pelvaro
