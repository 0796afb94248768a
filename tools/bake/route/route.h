#pragma once

#include "bake/core/plan.h"

namespace bake {

// Derives the route's clips, triggers, ribbon and scenery from data/route/, as scenes/derived/route.xml.
void planRoute(Plan& plan);

}  // namespace bake
