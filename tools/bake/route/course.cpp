/*
 * Turns a clip's waypoints into one Station per frame, saying where the traveller is, which way it
 * faces and in which vehicle. A smooth line is first laid through all waypoints in fine steps, and
 * the frames are then spread evenly over the distance between waypoints that have a frame. After
 * that, changes between boat and wheels are moved to the shore, and only then is the ground
 * checked. Altitudes stay at zero until fly() sets them for the stretches by plane.
 */
#include "bake/route/course.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>

#include "bake/route/markup.h"

namespace bake {
namespace {

constexpr int kStepsPerLeg = 48;
constexpr int kFarthestShore = 40;  // frames from its waypoint
constexpr int kLongestBridge = 4;   // frames: enough for a strait
constexpr double kCruisingAltitude = 0.42;
// Measured over the ground, in the unit of Station::distance.
constexpr double kClimbLength = 1.6;

// Directions are mixed and brought back to length 1, which suits stations that lie close together.
// A vehicle cannot be mixed, so the earlier station's holds until the next is reached.
Station between(const Station& from, const Station& to, double share) {
    return {glm::normalize(glm::mix(from.up, to.up, share)),
            glm::normalize(glm::mix(from.forward, to.forward, share)),
            std::lerp(from.distance, to.distance, share), from.vehicle,
            std::lerp(from.altitude, to.altitude, share)};
}

Station alongLine(const std::vector<Station>& line, double distance) {
    // Leaving out both ends of the line keeps a station on either side of the result, so the line
    // needs at least two. At a distance that matches a station exactly, that station is the
    // earlier one, so a new vehicle starts right at its waypoint. Distances beyond the ends carry
    // on along the first or last piece.
    const auto next =
        std::ranges::upper_bound(line.begin() + 1, line.end() - 1, distance, {}, &Station::distance);
    const Station& last = *(next - 1);
    return between(last, *next, (distance - last.distance) / (next->distance - last.distance));
}

// Halfway between the ways in and out.
Vector wayThrough(const std::vector<Waypoint>& waypoints, std::size_t index) {
    // The first and last waypoints have only one neighbour and take its direction alone.
    // Neighbours must differ in position, or there is no direction to normalize.
    Vector way(0);
    if (index > 0) way += glm::normalize(waypoints[index].up - waypoints[index - 1].up);
    if (index + 1 < waypoints.size()) way += glm::normalize(waypoints[index + 1].up - waypoints[index].up);
    return glm::normalize(way);
}

// Waypoint n is station n * kStepsPerLeg of this line.
std::vector<Station> lineThrough(const std::vector<Waypoint>& waypoints) {
    std::vector<Station> line{{waypoints[0].up, wayThrough(waypoints, 0), 0, waypoints[0].vehicle.value()}};
    for (std::size_t leg = 1; leg < waypoints.size(); ++leg) {
        const Waypoint& from = waypoints[leg - 1];
        const Waypoint& to = waypoints[leg];
        const double reach = glm::distance(from.up, to.up);
        const auto curve = [&](double step) {
            const double t = step / kStepsPerLeg;
            // Together with the next line this is a cubic Hermite curve. It leaves the first
            // waypoint along its way through and reaches the second along that one's, so two legs
            // meet without a kink. The bend vanishes at t = 0 and t = 1, which keeps the waypoints
            // themselves on the line.
            const Vector bend = (1 - t) * wayThrough(waypoints, leg - 1) - t * wayThrough(waypoints, leg);
            return glm::normalize(glm::mix(from.up, to.up, t * t * (3 - 2 * t)) + reach * t * (1 - t) * bend);
        };
        for (int step = 1; step <= kStepsPerLeg; ++step) {
            const Station last = line.back();
            const Vector up = curve(step);
            // The direction comes from two points a tenth of a step to either side, so at the ends
            // of a leg the curve is evaluated slightly past them.
            line.push_back({up, glm::normalize(curve(step + 0.1) - curve(step - 0.1)),
                            last.distance + groundDistance(last.up, up), last.vehicle});
        }
        // The new vehicle is set on the waypoint's own station and copied on from there. Without
        // one, the old vehicle goes on.
        line.back().vehicle = to.vehicle.value_or(line.back().vehicle);
    }
    return line;
}

bool hasWheels(Vehicle vehicle) { return vehicle == Vehicle::Car || vehicle == Vehicle::Train; }

}  // namespace

Vector Station::point(double height, double aside) const {
    // Positive `aside` lies along cross(up, forward). Normalizing brings the shifted point back to
    // the sphere, so that moving aside does not also gain height.
    const Vector over = glm::normalize(up * kEarthRadius + glm::cross(up, forward) * aside);
    return over * (kEarthRadius + altitude + height);
}

Course::Course(std::string clip, const std::vector<Waypoint>& waypoints, const Land& land)
    : clip_(std::move(clip)) {
    if (waypoints.size() < 2 || waypoints[0].frame != 0 || !waypoints[0].vehicle || !waypoints.back().frame) {
        throw std::runtime_error(clip_ + " must begin with frame 0 and a vehicle, and end with a frame");
    }
    const std::vector<Station> line = lineThrough(waypoints);
    stations_.push_back(line.front());
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        // A waypoint without a frame only shapes the line. The next one with a frame covers its
        // distance too.
        if (!waypoints[i].frame) continue;
        const int count = *waypoints[i].frame - frames();
        if (count <= 0) fail(frames(), "is followed by an earlier frame");
        const double from = stations_.back().distance;
        for (int step = 1; step <= count; ++step) {
            // With frames 0 and 30 the shares run from 1/30 to 1, so frame 30 falls exactly on its
            // waypoint and the speed is even in between.
            const double share = static_cast<double>(step) / count;
            stations_.push_back(alongLine(line, std::lerp(from, line[i * kStepsPerLeg].distance, share)));
        }
    }

    std::vector<bool> ashore;
    for (const Station& station : stations_) ashore.push_back(land.isBelow(station.up));
    // Mooring changes vehicles but not positions, so `ashore` stays valid. It must come before the
    // check, which would otherwise refuse the frames between a waypoint and its shore.
    moorAtShores(ashore);
    checkGround(ashore);
}

void Course::moorAtShores(const std::vector<bool>& ashore) {
    // The list of changes is made once, before any vehicle is altered in the loop.
    for (const int change : changes()) {
        const Vehicle before = at(change - 1).vehicle;
        const Vehicle after = at(change).vehicle;
        const bool landing = before == Vehicle::Boat && hasWheels(after);
        if (!landing && !(hasWheels(before) && after == Vehicle::Boat)) continue;

        // Starts as a mark for "none found". Only nearer crossings replace it, so one must lie
        // within 39 frames, and of two equally near the earlier wins.
        int shore = change + kFarthestShore;
        for (int frame = 1; frame <= frames(); ++frame) {
            // A crossing is the first frame on the new ground: land when the boat comes in, water
            // when it sets out.
            const bool crosses = ashore[frame - 1] != landing && ashore[frame] == landing;
            if (crosses && std::abs(frame - change) < std::abs(shore - change)) shore = frame;
        }
        if (shore == change + kFarthestShore) fail(change, "has no shore for its boat");
        // Moves the change to the shore. With a change at 100 and the shore at 93, frames 93 to 99
        // get the new vehicle; with the shore at 104, frames 100 to 103 keep the old one.
        for (int frame = std::min(shore, change); frame < std::max(shore, change); ++frame) {
            stations_[frame].vehicle = frame < shore ? before : after;
        }
    }
}

void Course::checkGround(const std::vector<bool>& ashore) const {
    int overWater = 0;
    for (int frame = 0; frame <= frames(); ++frame) {
        const Vehicle vehicle = at(frame).vehicle;
        if (vehicle == Vehicle::Boat && ashore[frame]) fail(frame, "sails on land");
        // Counts wheeled frames over water in a row and starts again at 0 on land or in another
        // vehicle. The fifth in a row fails.
        overWater = hasWheels(vehicle) && !ashore[frame] ? overWater + 1 : 0;
        if (overWater > kLongestBridge) fail(frame, "drives on water");
    }
}

void Course::fly(double firstAltitude, double lastAltitude) {
    // The places where the plane must be low: both ends of the clip at the given altitudes, and
    // each change of vehicle at ground level.
    std::vector<std::pair<double, double>> lows{{0, firstAltitude},
                                                {stations_.back().distance, lastAltitude}};
    for (const int change : changes()) lows.emplace_back(at(change).distance, 0);
    for (Station& station : stations_) {
        if (station.vehicle != Vehicle::Plane) continue;
        station.altitude = kCruisingAltitude;
        for (const auto& [distance, altitude] : lows) {
            const double risen = glm::smoothstep(0.0, kClimbLength, std::abs(station.distance - distance));
            // The lowest limit wins. Halfway through a climb from the ground, at 0.8, the smooth
            // step is 0.5 and the altitude 0.21. A hop of 1.6 between two changes therefore peaks
            // at 0.21 and never reaches cruising altitude.
            station.altitude = std::min(station.altitude, std::lerp(altitude, kCruisingAltitude, risen));
        }
    }
}

const Station& Course::at(int frame) const {
    if (frame < 0 || frame > frames())
        throw std::runtime_error(clip_ + " has no frame " + std::to_string(frame));
    return stations_[frame];
}

Station Course::atDistance(double distance) const { return alongLine(stations_, distance); }

std::vector<int> Course::changes() const {
    std::vector<int> found;
    for (int frame = 1; frame <= frames(); ++frame) {
        // A change is numbered by the first frame in the new vehicle, so it is at least 1 and the
        // frame before it exists.
        if (at(frame).vehicle != at(frame - 1).vehicle) found.push_back(frame);
    }
    return found;
}

void Course::fail(int frame, const std::string& problem) const {
    const LonLat place = placeBelow(at(frame).up);
    throw std::runtime_error(clip_ + ' ' + problem + " at frame " + std::to_string(frame) + " (" +
                             spelled({place.lat, place.lon}) + ')');
}

}  // namespace bake
