#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/sequence.h"

namespace pelvaro {

class Log;
class Script;

struct FrameClock {
    std::int64_t frame = 0;
    double time = 0;  // scaled seconds since launch
};

// Runs the sequences and delayed calls of all scripts, in the order in which they were started.
class Scheduler {
public:
    Scheduler(const FrameClock& clock, Log& log) : clock_(clock), log_(log) {}

    void start(const Script& owner, std::string name, Sequence sequence);
    void stop(const Script& owner, std::string_view name);
    void stopAll(const Script& owner);
    bool isRunning(const Script& owner, std::string_view name) const;

    void callAfter(const Script& owner, double delay, std::string name, std::function<void()> call);
    void cancelCalls(const Script& owner, std::string_view name);

    // Drops everything of a script that is about to be destroyed. Only between hooks.
    void forget(const Script& owner);

    void runDue();
    void runEndOfFrame();

private:
    struct Due {
        std::int64_t frame = 0;
        double time = 0;
    };
    struct Task {
        const Script* owner;
        std::string name;
        Sequence sequence;
        Sequence::Progress progress;
        Due due;
        bool isDelayedCall = false;

        bool isSequenceOf(const Script& script) const { return owner == &script && !isDelayedCall; }
    };

    Task& add(const Script& owner, std::string name, Sequence sequence);
    void resume(Task& task);
    void resumeDue(bool atEndOfFrame);
    void sweep();

    const FrameClock& clock_;
    Log& log_;
    std::vector<std::unique_ptr<Task>> tasks_;
    bool atEndOfFrame_ = false;
};

}  // namespace pelvaro
