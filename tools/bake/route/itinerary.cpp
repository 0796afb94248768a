/*
 * Turns the route's XML into an Itinerary: waypoints become courses, and the stops written in the
 * file are joined by triggers worked out from the courses. The main route is read and given its
 * altitudes first, because each shortcut borrows position, vehicle and altitude from it at the two
 * frames where they meet. A shortcut is then checked against the main route, so that either way
 * brings a vehicle to the same state.
 */
#include "bake/route/itinerary.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace bake {
namespace {

struct VehicleNames {
    Vehicle vehicle;
    const char* word;
    const char* trigger;
};
constexpr std::array<VehicleNames, 4> kVehicles{{
    {Vehicle::Car, "car", "Kola"},
    {Vehicle::Train, "train", "Voz"},
    {Vehicle::Boat, "boat", "Brodic"},
    {Vehicle::Plane, "plane", "Avionce"},
}};

int frameOf(Element element, const char* attribute = "frame") {
    return static_cast<int>(numberOf(element, attribute));
}

std::vector<Waypoint> readWaypoints(Element way) {
    std::vector<Waypoint> waypoints;
    for (const Element point : way.children("point")) {
        Waypoint& waypoint = waypoints.emplace_back(Waypoint{placeOf(point, "at"), {}, {}});
        if (!point.attribute("frame").empty()) waypoint.frame = frameOf(point);
        if (!point.attribute("by").empty()) waypoint.vehicle = vehicleOf(point);
    }
    return waypoints;
}

Way readWay(Element element, const std::vector<Waypoint>& waypoints, const Land& land) {
    Way way{Course(textOf(element, "clip"), waypoints, land), {}};
    for (const Element stop : element.children("stop")) {
        way.stops.push_back({textOf(stop, "kind"), stop.attribute("name").value(), frameOf(stop)});
    }
    // kVehicles has a row for all four vehicles, so the search finds one; a new Vehicle needs a
    // row there, or names would point past the end.
    for (const int frame : way.course.changes()) {
        const auto* names =
            std::ranges::find(kVehicles, way.course.at(frame).vehicle, &VehicleNames::vehicle);
        way.stops.push_back({"trigger", names->trigger, frame});
    }
    return way;
}

// Both ends are excluded, and the names keep the order in which the stops are written, which
// matters when two lists are compared.
std::vector<std::string> regionsBetween(const Way& way, int from, int to) {
    std::vector<std::string> names;
    for (const Stop& stop : way.stops) {
        if (stop.kind == "region" && stop.frame > from && stop.frame < to) names.push_back(stop.name);
    }
    return names;
}

Way readShortcut(Element element, const Way& main, const Land& land) {
    const int junction = frameOf(element, "from");
    const int reentry = frameOf(element, "to");
    const int frames = frameOf(element, "frames");
    const Station& first = main.course.at(junction);
    const Station& last = main.course.at(reentry);
    std::vector<Waypoint> waypoints = readWaypoints(element);
    // The file gives only the points between the ends. The first gets frame 0 and the main route's
    // vehicle, the last gets the clip's length, as Course needs both ends to have a frame.
    waypoints.insert(waypoints.begin(), {first.up, 0, first.vehicle});
    waypoints.push_back({last.up, frames, {}});

    Way way = readWay(element, waypoints, land);
    way.junction = junction;
    way.reentry = reentry;
    way.course.fly(first.altitude, last.altitude);
    // With 100 frames the exit trigger stands at frame 96.
    way.stops.push_back({"trigger", "EndPrecica", frames - kExitFrames});
    if (way.course.at(frames).vehicle != last.vehicle) way.course.fail(frames, "ends in the wrong vehicle");
    // Equal lists mean that both ways pass the same regions in the same order, so the last one
    // entered is the same.
    if (regionsBetween(way, 0, frames) != regionsBetween(main, junction, reentry)) {
        way.course.fail(frames, "ends in the wrong region");
    }
    return way;
}

}  // namespace

std::vector<const Way*> Itinerary::ways() const {
    std::vector<const Way*> all{&main};
    for (const Way& shortcut : shortcuts) all.push_back(&shortcut);
    return all;
}

Vehicle vehicleOf(Element element) {
    const std::string word = textOf(element, "by");
    const auto* names = std::ranges::find(kVehicles, word, &VehicleNames::word);
    if (names == kVehicles.end()) throw std::runtime_error("nobody travels by " + word);
    return names->vehicle;
}

Itinerary readItinerary(Element route, const Land& land) {
    const Element main = route.child("main");
    Itinerary itinerary{readWay(main, readWaypoints(main), land), {}, {}};
    itinerary.main.course.fly(0, 0);
    for (const Element element : main.children()) {
        if (element.attribute("mesh").empty()) continue;
        itinerary.fixtures.push_back(
            {textOf(element, "mesh"), frameOf(element), element.attribute("aside").as_double()});
    }
    for (const Element element : route.children("shortcut")) {
        const Way& shortcut = itinerary.shortcuts.emplace_back(readShortcut(element, itinerary.main, land));
        // The trigger carries the shortcut's clip name. Its kind is not region, so adding it
        // leaves the comparison for the next shortcut unchanged.
        itinerary.main.stops.push_back({"trigger", shortcut.course.clip(), shortcut.junction});
    }
    return itinerary;
}

}  // namespace bake
