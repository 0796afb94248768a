#pragma once

#include <map>
#include <string>

#include "soak/soak_game.h"

namespace pelvaro {

// Adds up the games of a soak: how many matches each kind of player played and won, and what failed.
class Tally {
public:
    void add(const SoakOutcome& game);
    int failures() const { return failures_; }
    std::string summary() const;

private:
    struct Count {
        int games = 0;
        int matches = 0;
        int wins = 0;
    };

    std::map<std::pair<int, int>, Count> bySkillAndLevel_;
    int games_ = 0;
    int failures_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace pelvaro
