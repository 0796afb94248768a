/*
 * Opens web links in the desktop's browser and tells the player with a toast when the address is
 * no web link or the browser could not be opened.
 */
#pragma once

#include "desktop/services/overlay.h"
#include "desktop/services/surroundings.h"

namespace pelvaro {

class LinkOpener : public Browser {
public:
    LinkOpener(Overlay& overlay, Surroundings& surroundings)
        : overlay_(overlay), surroundings_(surroundings) {}

    void open(const std::string& url) override {
        // Checked first, so that surroundings_ is asked only for web links.
        if (!isWebLink(url)) {
            overlay_.toast(HostText::NoWebPage);
        } else if (!surroundings_.openInBrowser(url)) {
            overlay_.toast(HostText::NoBrowser);
        }
    }

private:
    Overlay& overlay_;
    Surroundings& surroundings_;
};

}  // namespace pelvaro
