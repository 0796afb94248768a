#pragma once

#include <string_view>

namespace pelvaro {

struct Match;

// Grants the goods of that id, and brings the match up to date. An unknown id does nothing.
void AnimInApp(Match& match, std::string_view what);

// Sends the energy pack's panel away, and returns to the round.
void closeEnergyPack(Match& match);

// There is no more energy to sell once it is unlimited.
void withdrawEnergyPacks(const Match& match);

}  // namespace pelvaro
