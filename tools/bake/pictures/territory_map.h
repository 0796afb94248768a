#pragma once

#include <string_view>

#include "bake/geo/atlas.h"
#include "bake/raster/canvas.h"

namespace bake {

// A map without lettering, on which one country is marked among its neighbours.
Canvas drawTerritoryMap(const Atlas& atlas, std::string_view code);

}  // namespace bake
