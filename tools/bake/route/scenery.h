#pragma once

#include "bake/route/itinerary.h"
#include "bake/route/landscape.h"

namespace bake {

// Puts up the things of `scenery`, a signpost at each junction and a gateway at each change of vehicle.
// Throws std::runtime_error for a sight that would stand in the way.
void plantScenery(const Itinerary& itinerary, Element scenery, const Land& land, Landscape& landscape);

}  // namespace bake
