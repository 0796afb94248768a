#pragma once

#include <cstdint>
#include <string>

#include "bench/measures.h"
#include "drive/driver.h"

namespace pelvaro {

// Times the game's own work in each frame that the driver runs, leaving out whatever the player does between
// frames. The frames of a change of scene are counted apart.
class FrameTimer {
public:
    explicit FrameTimer(Driver& driver);
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // Milliseconds. What is kept does not grow with the frames, so that memory can be measured meanwhile.
    struct Times {
        std::int64_t frames = 0;
        double total = 0;
        double slowest = 0;

        void add(double milliseconds);
    };

    Times logic;
    Times sceneChanges;
    // The processor time of the game's thread in the slowest of its ordinary frames: the same as the time
    // on the clock, unless other work on the machine took the processor away meanwhile.
    double mostWork = 0;
    // Of the slowest ordinary frame on the clock: its processor time, and how often the machine took the
    // processor away from it.
    double slowestWork = 0;
    std::int64_t slowestPreemptions = 0;

private:
    Driver& driver_;
    BenchClock::time_point mark_;
    double workMark_ = 0;
    std::int64_t preemptionMark_ = 0;
    std::string scene_;
    bool changed_ = false;
};

}  // namespace pelvaro
