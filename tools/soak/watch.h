#pragma once

#include <stdexcept>

#include "drive/driver.h"
#include "soak/move_ledger.h"

namespace pelvaro {

// What the watch saw go wrong.
class Breach : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Looks at the game after every frame, and throws a Breach as soon as it finds a fault logged, coins or
// items below zero, energy beyond 0 to 25, or a move counted other than once.
class Watch {
public:
    explicit Watch(Driver& driver) : driver_(driver) {}

    void check();
    // The matches whose scene has been entered.
    int matches() const { return matches_; }
    // Since the first launch: a restart counts the world's frames from 0 again.
    std::int64_t frames() const { return frames_; }

private:
    void checkProfile();
    void checkMoves();

    Driver& driver_;
    MoveLedger ledger_;
    bool inMatch_ = false;
    int matches_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace pelvaro
