#pragma once

#include "bake/route/itinerary.h"
#include "bake/route/landscape.h"

namespace bake {

// Paints every way with the stripes that `ribbons` gives for its vehicles.
void paveRibbons(const Itinerary& itinerary, Element ribbons, Landscape& landscape);

}  // namespace bake
