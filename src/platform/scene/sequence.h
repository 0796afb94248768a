#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace pelvaro {

// What a sequence can wait for: `co_await seconds(0.5F)`.
struct Wait {
    bool atEndOfFrame = false;
    double seconds = 0;
};

// Of scaled time, and always at least until the next frame.
inline Wait seconds(double count) { return {false, count}; }
inline Wait nextFrame() { return {}; }
// Until this frame has been drawn; from there, until the next has.
inline Wait endOfFrame() { return {true}; }

// A timed sequence: a coroutine that a Script starts. `co_await` on another Sequence runs that one as a part
// of this one, without losing a frame, so a long sequence can be told in short ones.
//
// A coroutine keeps its parameters, not what they refer to: pass texts by value, and do not make a capturing
// lambda a coroutine. GCC 12 also mishandles temporaries made with braces inside a co_await expression.
class [[nodiscard]] Sequence {
public:
    // Where a started sequence stands, however deeply it is nested.
    struct Progress {
        std::coroutine_handle<> innermost;
        Wait wait;
        bool stopped = false;
    };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Hands control to `next`, or back to the scheduler.
    struct Transfer {
        std::coroutine_handle<> next;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct Part {
        Handle part;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle whole) const noexcept;
        void await_resume() const;
    };

    struct promise_type {
        Progress* progress = nullptr;
        std::coroutine_handle<> whole;  // the sequence that this one is a part of
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Transfer final_suspend() const noexcept { return {whole}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait wait) {
            progress->innermost = Handle::from_promise(*this);
            progress->wait = wait;
            return {};
        }
        Part await_transform(const Sequence& part) const { return {part.handle_}; }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;

    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

inline std::coroutine_handle<> Sequence::Part::await_suspend(Handle whole) const noexcept {
    part.promise().progress = whole.promise().progress;
    part.promise().whole = whole;
    return part;
}

inline void Sequence::Part::await_resume() const {
    if (part.promise().failure) std::rethrow_exception(part.promise().failure);
}

}  // namespace pelvaro
