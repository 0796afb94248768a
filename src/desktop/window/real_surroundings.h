#pragma once

#include <future>
#include <map>

#include "desktop/services/surroundings.h"
#include "platform/base/log.h"

namespace pelvaro {

class RealSurroundings : public Surroundings {
public:
    explicit RealSurroundings(Log& log) : log_(log) {}
    ~RealSurroundings() override;
    RealSurroundings(const RealSurroundings&) = delete;
    RealSurroundings& operator=(const RealSurroundings&) = delete;

    bool openInBrowser(const std::string& url) override;
    bool copyToClipboard(const std::string& text) override;
    void notify(int id, const std::string& text) override;

private:
    void show(int id, const std::string& text);

    Log& log_;
    std::future<void> notifying_;  // the notification service may be slow to answer
    // Kept, so that a later one of the same id can take its place. Only the thread of `notifying_` uses them.
    std::map<int, void*> shown_;  // of NotifyNotification
};

}  // namespace pelvaro
