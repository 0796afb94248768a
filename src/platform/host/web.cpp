/*
 * Checks a link by its form alone: scheme, start of the host, then each remaining byte.
 */
#include "platform/host/web.h"

#include <algorithm>

namespace pelvaro {

bool isWebLink(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    const std::string_view rest = url.substr(url.find("//") + 2);
    // A rest such as "/page" or "?q" has no host before it.
    if (rest.empty() || rest.find_first_of("/?#") == 0) return false;
    return std::ranges::none_of(rest, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; });
}

}  // namespace pelvaro
