#pragma once

#include <optional>

namespace pelvaro {

struct Match;

// The player has tapped the answer in this slot. One without a slot is wrong; one that has left is ignored.
void judgeAnswer(Match& match, std::optional<int> slot);

}  // namespace pelvaro
