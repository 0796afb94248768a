/*
 * Formats a time in UTC through a 64-byte buffer; a result that does not fit comes back as an
 * empty string.
 */
#include "desktop/wall_clock.h"

#include <array>

namespace pelvaro {

std::string formatTime(std::time_t time, const char* pattern) {
    std::tm fields{};
    gmtime_r(&time, &fields);
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

}  // namespace pelvaro
