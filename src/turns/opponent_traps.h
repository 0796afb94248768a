#pragma once

namespace pelvaro {

struct Match;

// An opponent's decision at the end of a round: to slow everybody, or to stop whoever leads.
void considerTraps(Match& match, int player);

}  // namespace pelvaro
