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
    // A notification takes the place of one of the same id that is still shown.
    virtual void notify(int id, const std::string& text) = 0;
};

}  // namespace pelvaro
