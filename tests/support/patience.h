#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace pelvaro {

// Waits, in real time, for what another thread or program does. The limit only keeps a failure from hanging.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace pelvaro
