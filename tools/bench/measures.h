#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace pelvaro {

using BenchClock = std::chrono::steady_clock;

inline double millisecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

// One figure of the report, with what it is held against.
struct Figure {
    std::string what;
    double value = 0;
    std::string unit;
    double bound = 0;
    bool higherIsBetter = false;

    bool holds() const { return higherIsBetter ? value >= bound : value <= bound; }
};

// The processor time of the whole process, all its threads together, and of the calling thread alone.
double processMilliseconds();
double threadMilliseconds();
// How often the machine has taken the processor away from the calling thread while it could have gone on.
std::int64_t threadPreemptions();

// The process's memory, from the kernel's own count, in megabytes.
double residentMegabytes();
double peakResidentMegabytes();
// What the program has allocated and not yet freed: unlike the resident memory, not raised by the heap's
// gaps.
double heapMegabytes();

}  // namespace pelvaro
