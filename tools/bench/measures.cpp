/*
 * Takes readings of this process from Linux and the allocator, as plain numbers without any kept
 * state, so that a caller gets the cost of a stretch by subtracting two of them.
 */
#include "bench/measures.h"

#include <malloc.h>
#include <sys/resource.h>
#include <ctime>
#include <fstream>
#include <sstream>

namespace pelvaro {
namespace {

double statusField(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a field from matching a longer one that begins with the same letters.
        if (line.rfind(field + ":", 0) != 0) continue;
        std::istringstream words(line.substr(field.size() + 1));
        double kilobytes = 0;
        words >> kilobytes;
        // The kernel counts in kB: 2048 comes out as 2.
        return kilobytes / 1024;
    }
    // A field that is not listed reads as 0, not as an error.
    return 0;
}

double processorMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

double processMilliseconds() { return processorMilliseconds(CLOCK_PROCESS_CPUTIME_ID); }
double threadMilliseconds() { return processorMilliseconds(CLOCK_THREAD_CPUTIME_ID); }

std::int64_t threadPreemptions() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nivcsw;
}

double residentMegabytes() { return statusField("VmRSS"); }
double peakResidentMegabytes() { return statusField("VmHWM"); }

double heapMegabytes() { return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024); }

}  // namespace pelvaro
