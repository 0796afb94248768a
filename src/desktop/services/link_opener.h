#pragma once

#include "desktop/services/overlay.h"
#include "desktop/services/surroundings.h"

namespace pelvaro {

class LinkOpener : public Browser {
public:
    LinkOpener(Overlay& overlay, Surroundings& surroundings)
        : overlay_(overlay), surroundings_(surroundings) {}

    void open(const std::string& url) override {
        if (!isWebLink(url)) {
            overlay_.toast("This version of the game has no web page to open here.");
        } else if (!surroundings_.openInBrowser(url)) {
            overlay_.toast("Sorry, the web browser could not be started.");
        }
    }

private:
    Overlay& overlay_;
    Surroundings& surroundings_;
};

}  // namespace pelvaro
