#pragma once

#include <cstdint>

#include "drive/driver.h"
#include "platform/base/random.h"

namespace pelvaro {

// Does whatever a hand on the screen and the world outside can do, at random frames: taps anywhere or on a
// button in reach, taps twice, drags, presses back, leaves the application and loses the network. In the
// background it can only come back, or change the network.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed);

    // That many acts, with pauses of random length between them.
    void romp(int acts);
    // Brings the application back to the front and the network back on, as it leaves.
    void leave();

private:
    void act();
    void pause();
    Vec2 anywhere();
    Vec2 somewhereToTap();
    void doubleTap();
    void drag();
    void comeBack();
    void toggleNetwork();

    Driver& driver_;
    Random random_;
    bool inBackground_ = false;
    bool offline_ = false;
};

}  // namespace pelvaro
