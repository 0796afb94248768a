#pragma once

#include "menu/menu.h"

namespace pelvaro {

// The play button: a short look whether the network is there, then the planet turns back and zooms in. An
// event of that clip loads the match.
class RoadToMatch {
public:
    explicit RoadToMatch(Menu& menu) : menu_(menu), venue_(menu.venue) {}

    void begin();

private:
    Sequence ReversePlanetAndPlay();
    Sequence yieldWWW();
    void StopYield();
    void ensureEnergy() const;
    void zoomIn() const;

    Menu& menu_;
    Venue venue_;
    WebRequestPtr www2_;           // the probe
    bool stopYield_ = true;        // it is still awaited
    bool slowConnection_ = false;  // it has timed out, which counts as being online
};

}  // namespace pelvaro
