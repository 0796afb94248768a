#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace pelvaro {

// The date and time outside the game.
using WallClock = std::function<std::time_t()>;

// In universal time, which never jumps for summer or for a journey. The pattern is strftime's.
std::string formatTime(std::time_t time, const char* pattern);

}  // namespace pelvaro
