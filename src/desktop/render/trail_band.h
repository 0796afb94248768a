#pragma once

#include <vector>

#include "desktop/render/view.h"

namespace pelvaro {

class Trail;

// A line across a trail, in the view's space.
struct BandEdge {
    Vec3 left;
    Vec3 right;
    float strength;  // from 0 at the trail's end to 1 at its object
};

// Oldest first. The band faces the eye, but near the globe it lies flat, so that no half of it sinks in.
std::vector<BandEdge> trailBand(const Trail& trail, const View& view);

}  // namespace pelvaro
