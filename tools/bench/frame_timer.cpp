#include "bench/frame_timer.h"

#include <algorithm>

namespace pelvaro {
FrameTimer::FrameTimer(Driver& driver) : driver_(driver), mark_(BenchClock::now()), scene_(driver.scene()) {
    // Every frame is announced before it runs, or follows the frame before it within one tap.
    driver_.beforeCommand = [this](const std::string&) {
        // The clock last, so that reading the counters is not counted as the frame's own work.
        workMark_ = threadMilliseconds();
        preemptionMark_ = threadPreemptions();
        mark_ = BenchClock::now();
    };
    driver_.afterFrame = [this] {
        const double milliseconds = millisecondsSince(mark_);
        // The frame that changes the scene, and the next, which starts the new scene's scripts.
        const std::string& scene = driver_.scene();
        const bool changing = scene != scene_ || changed_;
        changed_ = scene != scene_;
        const double work = threadMilliseconds();
        const std::int64_t preemptions = threadPreemptions();
        if (!changing) {
            mostWork = std::max(mostWork, work - workMark_);
            if (milliseconds > logic.slowest) {
                slowestWork = work - workMark_;
                slowestPreemptions = preemptions - preemptionMark_;
            }
        }
        (changing ? sceneChanges : logic).add(milliseconds);
        scene_ = scene;
        mark_ = BenchClock::now();
        workMark_ = work;
        preemptionMark_ = preemptions;
    };
}

void FrameTimer::Times::add(double milliseconds) {
    ++frames;
    total += milliseconds;
    slowest = std::max(slowest, milliseconds);
}

FrameTimer::~FrameTimer() {
    driver_.beforeCommand = nullptr;
    driver_.afterFrame = nullptr;
}

}  // namespace pelvaro
