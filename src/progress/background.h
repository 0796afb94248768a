#pragma once

#include "progress/venue.h"

namespace pelvaro {

// Saves what the process could lose, arms the gift, and asks for a notification when energy will be full.
void goToBackground(const Venue& venue);

// After a return from the background: fetches the date and catches up on energy. The menu also pays a gift
// that has fallen due. A failed fetch changes nothing.
Sequence catchUpAfterBackground(Venue venue);

}  // namespace pelvaro
