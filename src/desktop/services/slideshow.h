#pragma once

#include <string>
#include <vector>

#include "desktop/services/overlay.h"

namespace pelvaro {

// Five seconds of the game's own landmarks, where a phone would show a rewarded video.
class Slideshow {
public:
    Slideshow(const Resources& resources, Overlay& overlay, std::uint64_t seed);

    bool isAvailable() const { return !pictures_.empty(); }
    bool isRunning() const { return running_; }
    void start();
    // Before each frame. Returns true once, as the show ends.
    bool update(World& world);

private:
    Overlay& overlay_;
    std::vector<std::string> pictures_;
    Random random_;  // not the game's, whose draws must not depend on the host
    int picture_ = 0;
    int frame_ = 0;
    bool running_ = false;
};

}  // namespace pelvaro
