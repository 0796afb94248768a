#pragma once

#include <chrono>
#include <list>

#include "platform/host/web.h"

namespace pelvaro {

struct DownloadLimits {
    std::chrono::milliseconds time{15000};
    std::size_t bytes = 4 << 20;
};

// Real requests, through libcurl: http and https only, with certificates verified.
class Downloads : public Http {
public:
    explicit Downloads(DownloadLimits limits = {});
    ~Downloads() override;
    Downloads(const Downloads&) = delete;
    Downloads& operator=(const Downloads&) = delete;

    WebRequestPtr get(const std::string& url) override;
    // Does what can be done without waiting. Requests are completed here and nowhere else.
    void poll();

private:
    class Transfer;

    DownloadLimits limits_;
    void* multi_ = nullptr;  // made for the first request: most runs have none
    std::list<Transfer> transfers_;
};

}  // namespace pelvaro
