#pragma once

#include "desktop/services/slideshow.h"
#include "desktop/wall_clock.h"

namespace pelvaro {

// The content-management plugin of a desktop: it has no server and no adverts, only "Reward" and "Exit".
class LocalPlugin {
public:
    // Reports itself ready.
    LocalPlugin(Inbox& inbox, Device& device, Slideshow slideshow, WallClock clock);

    void startAction(const std::string& action);
    void reportAction(const std::string& action);
    void reportTime();
    void reply(std::string method, std::string text = {});

    // Before each frame.
    void update(World& world);

private:
    Inbox& inbox_;
    Device& device_;
    Slideshow slideshow_;
    WallClock clock_;
};

}  // namespace pelvaro
