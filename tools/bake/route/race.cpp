/*
 * Writes the itinerary as scene definitions: one clip for each way, the stops placed along the
 * ways, and the views of start and finish. A clip animates two nodes frame by frame, the outer one
 * turning to the place on the Earth and the inner one rising and steering. The main way has to
 * come first in ways(), since the first clip is the one marked as the start. A shortcut's clip
 * borrows bearings from the main course near its two ends.
 */
#include "bake/route/race.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <stdexcept>

#include "platform/base/maths.h"

namespace bake {
namespace {

constexpr double kFramesPerSecond = pelvaro::kFramesPerSecond;
constexpr double kRideHeight = 0.045;  // just above the ribbon's top layer
constexpr double kSteeringFrames = 14;

// A shortcut meets the main route at an angle, so the vehicle steers from the one's bearing to the other's.
double bearingAt(const Way& way, const Way& main, int frame) {
    const double own = way.course.at(frame).bearing();
    if (&way == &main) return own;
    // Counts down to the exit, and the nearer end decides which bearing of the main route is used.
    // In a shortcut of 100 frames, toExit is 96 at frame 0: the vehicle starts with the junction's
    // bearing, is halfway round at frame 7, keeps its own from 14 to 82 and has the main route's
    // again from 96 on, as smoothstep clamps negative values to 0.
    const int toExit = way.course.frames() - kExitFrames - frame;
    const double mains = main.course.at(frame < toExit ? way.junction : way.reentry).bearing();
    const double steered = glm::smoothstep<double>(0, kSteeringFrames, std::min(frame, toExit));
    // Unwinding makes it take the short way: from 350 to 10 degrees is a turn of 20, not 340.
    return std::lerp(unwound(mains, own), own, steered);
}

double climbAt(const Course& course, int frame) {
    // The slope is taken across both neighbouring frames; at the ends the clamps leave one
    // neighbour and the station itself.
    const Station& before = course.at(std::max(frame - 1, 0));
    const Station& after = course.at(std::min(frame + 1, course.frames()));
    return glm::degrees(std::atan2(after.altitude - before.altitude, after.distance - before.distance));
}

// The carrier stays at the Earth's centre and turns; the vehicle stands on top of it and steers.
void defineClip(const Way& way, const Way& main, Element definitions) {
    std::string places;
    std::string heights;
    std::string headings;
    LonLat place;
    double bearing = 0;
    for (int frame = 0; frame <= way.course.frames(); ++frame) {
        const Station& station = way.course.at(frame);
        const LonLat below = placeBelow(station.up);
        // Each angle is unwound against the previous frame's, because the keys are joined
        // linearly: a step from 179 to -179 would otherwise spin almost once round instead of
        // moving by 2 degrees.
        place = {unwound(below.lon, place.lon), below.lat};
        bearing = unwound(bearingAt(way, main, frame), bearing);
        const std::string key = '\n' + spelled({frame / kFramesPerSecond}) + ": ";
        places += key + uprightAt(place);
        heights += key + spelled({glm::length(station.point(kRideHeight))});
        headings += key + spelled({-climbAt(way.course, frame), bearing, 0});
    }
    const Element clip = add(definitions, "clip", {{"name", way.course.clip()}});
    const auto addTrack = [clip](const char* path, const char* drives, const std::string& keys) {
        add(clip, "track", {{"path", path}, {"drives", drives}, {"ease", "linear"}}).text().set(keys.c_str());
    };
    addTrack("", "rotation", places);
    addTrack("vehicle", "y", heights);
    addTrack("vehicle", "rotation", headings);
}

void defineStops(const Itinerary& itinerary, Element definitions) {
    const Element tokens = add(definitions, "template", {{"name", "route tokens"}});
    const Element others = add(definitions, "template", {{"name", "route stops"}});
    for (const Way* way : itinerary.ways()) {
        for (const Stop& stop : way->stops) {
            const Station& station = way->course.at(stop.frame);
            add(stop.kind == "token" ? tokens : others, "use",
                {{"template", "route " + stop.kind},
                 {"name", stop.name},
                 {"at", spelled(station.point(kRideHeight))},
                 {"turn", uprightAt(placeBelow(station.up))}});
        }
    }
}

void defineViews(const Way& main, Element definitions) {
    const auto end = std::ranges::find(main.stops, "finish", &Stop::kind);
    if (end == main.stops.end()) throw std::runtime_error("the route has no finish");
    const LonLat start = placeBelow(main.course.at(0).up);
    const LonLat finish = placeBelow(main.course.at(end->frame).up);
    // The planet's pivot has its back to the place in view, and the match's rig faces it.
    add(definitions, "use",
        {{"template", "planet flights"},
         {"start", spelled({start.lat, -start.lon, 0})},
         {"finish", spelled({finish.lat, -finish.lon, 0})}});
    add(add(definitions, "template", {{"name", "match camera"}}), "use",
        {{"template", "camera rig"}, {"turn", spelled({-start.lat, 180 - start.lon, 0})}});
}

}  // namespace

void defineRace(const Itinerary& itinerary, Element definitions) {
    const Element animation = add(add(definitions, "template", {{"name", "route clips"}}), "animation");
    for (const Way* way : itinerary.ways()) {
        defineClip(*way, itinerary.main, definitions);
        add(animation, "clip", {{"name", way->course.clip()}, {"like", way->course.clip()}});
    }
    animation.first_child().append_attribute("start").set_value("0");
    defineStops(itinerary, definitions);
    defineViews(itinerary.main, definitions);
}

}  // namespace bake
