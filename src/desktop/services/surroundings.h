#pragma once

#include <string>

namespace pelvaro {

// What the game may do to the desktop around its window.
class Surroundings {
public:
    virtual ~Surroundings() = default;

    // These two return whether they could.
    virtual bool openInBrowser(const std::string& url) = 0;
    virtual bool copyToClipboard(const std::string& text) = 0;
    virtual void notify(const std::string& text) = 0;
};

}  // namespace pelvaro
