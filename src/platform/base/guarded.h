#pragma once

#include <exception>
#include <string>

#include "platform/base/log.h"

namespace pelvaro {

// Runs a script's code. If it throws, that one step is lost and reported, and the game goes on.
template <class Step>
void guarded(Log& log, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        log.fault(std::string("a script failed: ") + error.what());
    }
}

}  // namespace pelvaro
