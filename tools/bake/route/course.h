#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/route/land.h"

namespace bake {

enum class Vehicle { Car, Train, Boat, Plane };

struct Waypoint {
    Vector up;
    std::optional<int> frame;        // at which it is reached; the first and the last have one
    std::optional<Vehicle> vehicle;  // from here on; the first has one
};

// Where a course is at one of its frames.
struct Station {
    Vector up;
    Vector forward;
    double distance;  // along the ground, from the course's beginning
    Vehicle vehicle;
    double altitude = 0;

    // Above the sea's level by `height` and its own altitude, and `aside` to the right of the centre line.
    Vector point(double height, double aside = 0) const;
    double bearing() const { return bearingOf(up, forward); }
};

// The main route or a shortcut: a smooth line through waypoints, travelled evenly between those with a frame.
class Course {
public:
    // Boats are boarded and left at the shore nearest to the waypoint that says so. Throws std::runtime_error
    // if a car or train would run on water, or a boat on land.
    Course(std::string clip, const std::vector<Waypoint>& waypoints, const Land& land);

    // Planes climb and come down gently. At its two ends a course has the given altitudes.
    void fly(double firstAltitude, double lastAltitude);

    const std::string& clip() const { return clip_; }
    int frames() const { return static_cast<int>(stations_.size()) - 1; }
    const std::vector<Station>& stations() const { return stations_; }
    // Throws std::runtime_error beyond the ends.
    const Station& at(int frame) const;
    Station atDistance(double distance) const;
    // The frames at which another vehicle takes over.
    std::vector<int> changes() const;

    [[noreturn]] void fail(int frame, const std::string& problem) const;

private:
    void moorAtShores(const std::vector<bool>& ashore);
    void checkGround(const std::vector<bool>& ashore) const;

    std::string clip_;
    std::vector<Station> stations_;
};

}  // namespace bake
