#pragma once

#include <string>
#include <vector>

#include "bake/route/course.h"
#include "bake/route/markup.h"

namespace bake {

// Something that a vehicle meets: a use of the scene template `kind`.
struct Stop {
    std::string kind;
    std::string name;
    int frame;
};

struct Way {
    Course course;
    std::vector<Stop> stops;
    // For a shortcut: the frames of the main route at which it leaves and rejoins.
    int junction = 0;
    int reentry = 0;
};

// A mesh that stands by the main route, `aside` to its right.
struct Fixture {
    std::string mesh;
    int frame;
    double aside;
};

struct Itinerary {
    Way main;
    std::vector<Way> shortcuts;
    std::vector<Fixture> fixtures;

    std::vector<const Way*> ways() const;
};

// A shortcut's exit lies this many frames before the end of its clip.
inline constexpr int kExitFrames = 4;

Vehicle vehicleOf(Element element);

// Adds the stops that follow from the rest: junctions, exits and changes of vehicle. Throws
// std::runtime_error for a route that cannot be raced.
Itinerary readItinerary(Element route, const Land& land);

}  // namespace bake
