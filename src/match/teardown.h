#pragma once

namespace pelvaro {

struct Match;

// Stops the race, and after that many seconds resets the board and sends the planet back to the menu.
void leaveMatchAfter(Match& match, double delay);

}  // namespace pelvaro
