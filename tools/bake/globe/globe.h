#pragma once

#include "bake/core/plan.h"

namespace bake {

// The two pictures from which the game paints the Earth, as `globe/`. Both span the world
// evenly from 180 degrees west and 90 north.
void planGlobe(Plan& plan);

}  // namespace bake
