#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace pelvaro {

// Reads the "--name value" pairs of a development program's command line. `take` tells whether it knows the
// name and accepts the value. False if a name lacks its value, or `take` turns one down.
inline bool readOptionPairs(std::span<char*> arguments,
                            const std::function<bool(std::string_view name, std::string_view value)>& take) {
    if (arguments.size() % 2 != 0) return false;
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        if (!take(arguments[index], arguments[index + 1])) return false;
    }
    return true;
}

}  // namespace pelvaro
