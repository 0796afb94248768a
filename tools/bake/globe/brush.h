#pragma once

#include "bake/geo/atlas.h"

// What gives the globe its hand-painted look.
namespace bake {

// About -1 to 1. It is taken on the sphere, so it has no seam and is not pinched at the poles.
double noiseAt(LonLat place, float frequency, float seed);

// Rises from 0 to 1 in two steps rather than evenly, like layers of poster paint.
double inSteps(double value, double first, double second, double softness);

}  // namespace bake
