#pragma once

#include <algorithm>
#include <chrono>

#include "platform/base/maths.h"

namespace pelvaro {

// Keeps the game at sixty frames a second, however often the display lets us draw.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point now) : next_(now) {}

    Clock::time_point nextFrame() const { return next_; }

    // How many frames to run now. After a long stall kMostAtOnce of them are raced through, and the rest of
    // the lost time is given up.
    int takeDueFrames(Clock::time_point now) {
        if (now < next_) return 0;
        const auto due = (now - next_) / kFrame + 1;
        next_ += due * kFrame;
        return static_cast<int>(std::min<decltype(+due)>(due, kMostAtOnce));
    }

private:
    static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / kFramesPerSecond};
    static constexpr int kMostAtOnce = kFramesPerSecond / 2;

    Clock::time_point next_;
};

}  // namespace pelvaro
