#pragma once

#include "bake/geo/atlas.h"

namespace bake {

// On a map: x to the east and y to the north, in what would be degrees of arc at its centre.
struct MapPoint {
    double x = 0;
    double y = 0;
};

// Lambert's azimuthal projection. Areas are true everywhere, and shapes near the centre.
class Azimuthal {
public:
    explicit Azimuthal(LonLat centre);

    MapPoint operator()(LonLat place) const;

private:
    double lon_;
    double sinLat_;
    double cosLat_;
};

// The middle of some places on the globe, wherever the antimeridian runs between them.
LonLat middleOf(const GeoLine& places);

// In square degrees at the equator, without regard to holes.
double areaOf(const GeoPolygon& polygon);

// The outline points of the largest piece of a country and of all that can be reached from it by short hops.
// That leaves out the likes of French Guiana and Hawaii. A country of nothing but islets is taken whole.
GeoLine homelandOf(const CountryShape& country);

}  // namespace bake
