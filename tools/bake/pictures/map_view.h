#pragma once

#include <vector>

#include "bake/geo/azimuthal.h"
#include "bake/raster/canvas.h"

namespace bake {

using MapLine = std::vector<MapPoint>;

// The smallest box around some points.
Box boundsOf(const MapLine& points);

// What a map shows of the globe.
struct MapView {
    Azimuthal projection;
    MapPoint middle;  // of the card, in the projection
    double span = 0;  // from its top to its bottom, in degrees

    // In the card's pixels, y down.
    MapLine place(const GeoLine& line) const;
    // Adds a line to cairo's path, unless it is out of sight.
    void trace(cairo_t* pen, const GeoLine& line) const;
    void trace(cairo_t* pen, const CountryShape& country) const;
};

// A view with the homeland in its middle, wide enough to show other land and sea by which to tell where that
// is.
MapView frameHomeland(const Atlas& atlas, const CountryShape& country, const GeoLine& homeland);

}  // namespace bake
