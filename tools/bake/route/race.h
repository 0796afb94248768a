#pragma once

#include "bake/route/itinerary.h"

namespace bake {

// Defines what a match needs of the route: the templates "route clips", "route stops", "route tokens" and
// "match camera", and the planet's flights to the start and from the finish.
void defineRace(const Itinerary& itinerary, Element definitions);

}  // namespace bake
