#pragma once

#include <utility>
#include <vector>

#include "desktop/wall_clock.h"
#include "desktop/web/downloads.h"

namespace pelvaro {

// The game's web requests. Those without a host never leave the machine: the date page is answered from the
// clock, and a probe with success.
class WebClient : public Http {
public:
    WebClient(WallClock clock, DownloadLimits limits) : clock_(std::move(clock)), downloads_(limits) {}

    WebRequestPtr get(const std::string& url) override;
    void poll();

    // While it is off, every new request fails.
    bool connected = true;

private:
    WallClock clock_;
    Downloads downloads_;
    std::vector<std::pair<std::shared_ptr<WebRequest>, WebRequest>> answers_;
};

}  // namespace pelvaro
