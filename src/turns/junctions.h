#pragma once

#include <string_view>

namespace pelvaro {

struct Match;

// A player has met a junction or the exit of a shortcut. The human is halted and asked; an opponent decides
// by chance.
void reachJunction(Match& match, std::string_view trigger, int player);

// The two ways out of the crossroads offer.
void takeOfferedShortcut(Match& match);
void stayOnMainRoute(Match& match);

}  // namespace pelvaro
