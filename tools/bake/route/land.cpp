/*
 * Answers whether a point is over land by testing it against the polygons of all countries, with a
 * bounding box computed once for each polygon to reject places outside it cheaply.
 */
#include "bake/route/land.h"

#include <algorithm>

namespace bake {

Land::Land(const Atlas& atlas) {
    for (const CountryShape& country : atlas.countries) {
        for (const GeoPolygon& polygon : country.polygons) {
            const auto [west, east] = std::ranges::minmax(polygon.front(), {}, &LonLat::lon);
            const auto [south, north] = std::ranges::minmax(polygon.front(), {}, &LonLat::lat);
            pieces_.push_back({polygon, {west.lon, south.lat}, {east.lon, north.lat}});
        }
    }
}

bool Land::isBelow(Vector point) const {
    const LonLat place = placeBelow(point);
    return std::ranges::any_of(pieces_, [place](const Piece& piece) {
        return piece.holds({unwound(place.lon, (piece.min.lon + piece.max.lon) / 2), place.lat});
    });
}

// A line from the place to the east crosses the outlines an odd number of times.
bool Land::Piece::holds(LonLat place) const {
    if (place.lon < min.lon || place.lon > max.lon || place.lat < min.lat || place.lat > max.lat)
        return false;
    bool inside = false;
    // Every line toggles the result, so a second outline inside the first cuts a hole.
    for (const GeoLine& line : polygon) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            const LonLat a = line[i - 1];
            const LonLat b = line[i];
            // A corner at exactly this latitude counts as not above it, so an outline passing
            // through it is crossed once. Level edges are skipped, which keeps the divisor below
            // from being zero. An edge from longitude 0, latitude 10 to longitude 4, latitude 20
            // is met at longitude 2 from latitude 15.
            if ((a.lat > place.lat) == (b.lat > place.lat)) continue;
            if (place.lon < a.lon + (b.lon - a.lon) * (place.lat - a.lat) / (b.lat - a.lat)) inside = !inside;
        }
    }
    return inside;
}

}  // namespace bake
