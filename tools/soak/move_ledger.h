#pragma once

#include <optional>
#include <string>

#include "match/race_report.h"

namespace pelvaro {

// Follows the human along the route, frame by frame, and finds a move that is made twice or not at all.
// Between two questions the vehicle travels the move of the first, less what easing out leaves short, and
// the leaps of rejoining the main route do not count.
class MoveLedger {
public:
    // What is wrong with the course so far, if anything.
    std::optional<std::string> follow(const RaceReport& race);
    // A new match begins.
    void forget() { *this = {}; }

private:
    std::optional<std::string> closeRound(const RaceReport& race) const;

    std::optional<float> position_;
    float travelled_ = 0;  // since the question of this round was drawn
    std::optional<std::array<std::string, 7>> question_;
};

}  // namespace pelvaro
