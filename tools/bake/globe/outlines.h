#pragma once

#include "bake/geo/atlas.h"
#include "bake/raster/canvas.h"

namespace bake {

// Coasts and borders as distances, which stay sharp however near the camera comes. A half stands for none.
// Red is the distance from the coast, and rises inland. Green is that from the nearest border, and rises to
// its left. Blue is full close to a border: elsewhere a change of green means nothing.
Canvas measureOutlines(const Atlas& atlas);

}  // namespace bake
