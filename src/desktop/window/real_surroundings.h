#pragma once

#include <future>

#include "desktop/services/surroundings.h"
#include "platform/base/log.h"

namespace pelvaro {

class RealSurroundings : public Surroundings {
public:
    explicit RealSurroundings(Log& log) : log_(log) {}

    bool openInBrowser(const std::string& url) override;
    bool copyToClipboard(const std::string& text) override;
    void notify(const std::string& text) override;

private:
    Log& log_;
    std::future<void> notifying_;  // the notification service may be slow to answer
};

}  // namespace pelvaro
