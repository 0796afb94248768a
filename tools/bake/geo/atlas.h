#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/core/files.h"

namespace bake {

// In degrees, east and north.
struct LonLat {
    double lon = 0;
    double lat = 0;
};

// Longitudes never jump along a line: one that crosses the antimeridian runs on beyond +-180. To paint a flat
// world map, draw everything three times, shifted by -360, 0 and 360 degrees.
using GeoLine = std::vector<LonLat>;
// Closed lines, to be filled by the even-odd rule: the outline, then its holes. Antarctica's is closed by way
// of the pole.
using GeoPolygon = std::vector<GeoLine>;

struct CountryShape {
    std::string code;  // ISO 3166 alpha-2 in lower case; empty for land that belongs to no country
    std::vector<GeoPolygon> polygons;
};

struct Atlas {
    std::vector<CountryShape> countries;  // each code once; dependent territories have codes of their own
    std::vector<GeoLine> borders;         // between two countries, each stretch once
    std::vector<GeoLine> coasts;

    // Throws std::runtime_error when there is no such country.
    const CountryShape& country(std::string_view code) const;
};

// Reads the world at 1:50 million from the npm packages (Folders::packages).
Atlas readAtlas(const Path& packages);

}  // namespace bake
