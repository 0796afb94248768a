#pragma once

#include "progress/venue.h"

namespace pelvaro {

// As the menu opens: shows a box that is still waiting, collects a gift that has fallen due, and catches up
// on energy. The very first visit only notes the time.
void CheckForGiftsAndEnergy(const Venue& venue);

// The tap on the box.
void openGiftBox(const Venue& venue);

}  // namespace pelvaro
