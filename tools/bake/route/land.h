/*
 * Keeps each land polygon with its bounding box, so that points can be tested without going back
 * to the atlas.
 */
#pragma once

#include <vector>

#include "bake/route/sphere.h"

namespace bake {

// Tells land from sea.
class Land {
public:
    explicit Land(const Atlas& atlas);

    bool isBelow(Vector point) const;

private:
    struct Piece {
        GeoPolygon polygon;
        LonLat min;
        LonLat max;

        bool holds(LonLat place) const;
    };

    std::vector<Piece> pieces_;
};

}  // namespace bake
