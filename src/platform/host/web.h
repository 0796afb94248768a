#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pelvaro {

// Filled in by the host between frames; a sequence polls `done`. Letting go of it abandons the request.
struct WebRequest {
    bool done = false;
    std::string error;  // empty on success
    std::string body;
};
using WebRequestPtr = std::shared_ptr<const WebRequest>;

class Http {
public:
    virtual ~Http() = default;

    // A link that is only a path, or empty, is one whose host is not among the product settings: the
    // built-in service answers it.
    virtual WebRequestPtr get(const std::string& url) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;

    // Opens web links only. Of any other, an empty one too, the player is told that it cannot be opened.
    virtual void open(const std::string& url) = 0;
};

// Whether the text is an http or https link with a host, and free of blanks and control characters.
bool isWebLink(std::string_view url);

}  // namespace pelvaro
