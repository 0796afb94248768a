#pragma once

#include <string>

#include "progress/venue.h"

// Energy comes back with time: by the second while the game runs, and in one go for the time that it did not.
namespace pelvaro {

inline constexpr int kSecondsPerEnergy = 120;

// The whole minutes between the two, whichever is the later, as far as they add to the charge.
int minutesAway(DateTime saved, DateTime now);
// A unit for each kSecondsPerEnergy of those minutes, as while the game runs.
int energyForAbsence(DateTime saved, DateTime now);
// "1:05".
std::string countdownText(int secondsLeft);

// Adds what has come back since the saved clock, and stores the energy.
void catchUpEnergy(const Venue& venue);

// "12/25" on the scene's energy labels, and its bars to match.
void showEnergy(const Venue& venue);
// The same, but the profile panel says "max" while energy is unlimited.
void showEnergyOrMax(const Venue& venue);

// The two timers, which also drive the game clock. The menu's gives a unit at its first tick, shows nothing
// and ends at full energy. The match's shows its countdown and never ends.
Sequence menuEnergyTimer(Venue venue);
Sequence matchEnergyTimer(Venue venue);

}  // namespace pelvaro
