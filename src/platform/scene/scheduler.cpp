/*
 * Steps coroutines through the frames, holding each as a task with the frame and time at which it
 * is next due. A new task runs at once up to its first wait; after that, runDue and runEndOfFrame
 * resume the tasks whose kind of wait matches the pass. Stopped and finished tasks stay in the
 * list, marked, until the sweep that closes runEndOfFrame or until their script is forgotten.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/base/guarded.h"

namespace pelvaro {
namespace {

// A wait of 0.1F seconds is a little more than six frames, and must not take a seventh.
constexpr double kTolerance = 1e-4;

// Takes the call by value, so that it lives in the coroutine until it is made.
Sequence delayed(double delay, std::function<void()> call) {
    co_await seconds(delay);
    call();
}

}  // namespace

void Scheduler::start(const Script& owner, std::string name, Sequence sequence) {
    resume(add(owner, std::move(name), std::move(sequence)));
}

void Scheduler::callAfter(const Script& owner, double delay, std::string name, std::function<void()> call) {
    Task& task = add(owner, std::move(name), delayed(delay, std::move(call)));
    task.isDelayedCall = true;
    // This only reaches the wait, so even a delay of 0 makes the call in a later frame.
    resume(task);
}

Scheduler::Task& Scheduler::add(const Script& owner, std::string name, Sequence sequence) {
    Task& task = *tasks_.emplace_back(new Task{&owner, std::move(name), std::move(sequence)});
    task.progress.innermost = task.sequence.handle_;
    // Must be set before the first resume, as a wait is written through it. It stays valid while
    // tasks_ grows, because each task has its own allocation.
    task.sequence.handle_.promise().progress = &task.progress;
    return task;
}

// Stopping only marks a task: it may be on the stack right now, and is destroyed by a later sweep.
void Scheduler::stop(const Script& owner, std::string_view name) {
    for (const auto& task : tasks_) {
        if (task->isSequenceOf(owner) && task->name == name) task->progress.stopped = true;
    }
}

void Scheduler::stopAll(const Script& owner) {
    for (const auto& task : tasks_) {
        if (task->isSequenceOf(owner)) task->progress.stopped = true;
    }
}

bool Scheduler::isRunning(const Script& owner, std::string_view name) const {
    return std::ranges::any_of(tasks_, [&](const auto& task) {
        return task->isSequenceOf(owner) && task->name == name && !task->progress.stopped;
    });
}

void Scheduler::cancelCalls(const Script& owner, std::string_view name) {
    for (const auto& task : tasks_) {
        if (task->owner == &owner && task->isDelayedCall && task->name == name) task->progress.stopped = true;
    }
}

void Scheduler::forget(const Script& owner) {
    // Erased at once rather than marked, since these tasks point at a script that is going away.
    std::erase_if(tasks_, [&](const auto& task) { return task->owner == &owner; });
}

void Scheduler::runDue() { resumeDue(false); }

void Scheduler::runEndOfFrame() {
    atEndOfFrame_ = true;
    resumeDue(true);
    atEndOfFrame_ = false;
    sweep();
}

void Scheduler::resumeDue(bool atEndOfFrame) {
    // By index, as a step may start other tasks.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        if (task.progress.stopped || task.progress.wait.atEndOfFrame != atEndOfFrame) continue;
        if (clock_.frame >= task.due.frame && clock_.time + kTolerance >= task.due.time) resume(task);
    }
}

void Scheduler::resume(Task& task) {
    // Continues the deepest part; when that ends, control passes to the sequence around it within
    // this same call.
    task.progress.innermost.resume();

    const Sequence::Handle whole = task.sequence.handle_;
    if (whole.done()) {
        task.progress.stopped = true;
        // A part's failure is rethrown in the sequence that awaits it, so what arrives here was
        // caught by none of them.
        if (const std::exception_ptr failure = whole.promise().failure) {
            guarded(log_, [&] { std::rethrow_exception(failure); });
        }
        return;
    }
    // An end-of-frame wait made in frame 10 is due in frame 10 if made before that pass, but in
    // frame 11 if made during it. Other waits are due from frame 11 on, so a task started during a
    // pass is not resumed again by it.
    const bool laterThisFrame = task.progress.wait.atEndOfFrame && !atEndOfFrame_;
    task.due = {clock_.frame + (laterThisFrame ? 0 : 1), clock_.time + task.progress.wait.seconds};
}

void Scheduler::sweep() {
    std::erase_if(tasks_, [](const auto& task) { return task->progress.stopped; });
}

}  // namespace pelvaro
