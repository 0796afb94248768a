/*
 * Passes lines to the sink, if there is one, and keeps each distinct fault.
 */
#include "platform/base/log.h"

#include <algorithm>

namespace pelvaro {

void Log::info(std::string_view line) const {
    if (sink_) sink_(line);
}

void Log::warning(std::string_view line) const { info("Warning: " + std::string(line)); }

void Log::fault(const std::string& line) {
    // Repeats are recognised by their whole text.
    if (std::ranges::find(faults_, line) != faults_.end()) return;
    faults_.push_back(line);
    info("Fault: " + line);
}

}  // namespace pelvaro
