/*
 * Drives the game with random taps, drags, keys, trips to the background and losses of the
 * network. Each act is drawn from one seeded generator and followed by a pause of random length.
 * Two flags remember whether the application is in the background and whether the network is off;
 * they decide which acts are possible and what leave has to undo.
 */
#include "soak/monkey.h"

#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr glm::vec2 kScreen{kScreenWidth, kScreenHeight};

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

void Monkey::romp(int acts) {
    for (int done = 0; done < acts; ++done) {
        act();
        pause();
    }
}

void Monkey::leave() {
    if (inBackground_) comeBack();
    if (offline_) toggleNetwork();
}

void Monkey::act() {
    // An application in the background gets no taps and no keys.
    if (inBackground_) return random_.range(0, 3) == 0 ? toggleNetwork() : comeBack();
    // The bounds add up: 45 in a hundred are taps, 15 double taps, 15 drags, 12 back, 7 the
    // background and 6 the network.
    const int draw = random_.range(0, 100);
    if (draw < 45) {
        driver_.tap(somewhereToTap());
    } else if (draw < 60) {
        doubleTap();
    } else if (draw < 75) {
        drag();
    } else if (draw < 87) {
        driver_.back();
    } else if (draw < 94) {
        inBackground_ = true;
        driver_.setInBackground(true);
    } else {
        toggleNetwork();
    }
}

void Monkey::comeBack() {
    inBackground_ = false;
    driver_.setInBackground(false);
}

void Monkey::toggleNetwork() {
    // The flag changes first, and the driver is then told its opposite, since it asks whether
    // there is a network.
    offline_ = !offline_;
    driver_.setNetwork(!offline_);
}

// Mostly short, so that acts fall into the middle of what the last one started.
void Monkey::pause() {
    // One pause in four may last up to about five seconds, the others at most 19 frames. With 0
    // the next act falls into the same frame.
    const int frames =
        random_.range(0, 4) == 0 ? random_.range(0, 5 * kFramesPerSecond) : random_.range(0, 20);
    if (frames > 0) driver_.step(frames);
}

Vec2 Monkey::anywhere() {
    return {static_cast<float>(random_.range(0, static_cast<int>(kScreen.x))),
            static_cast<float>(random_.range(0, static_cast<int>(kScreen.y)))};
}

// Taps anywhere seldom meet a button, so half of them go for one.
Vec2 Monkey::somewhereToTap() {
    if (random_.range(0, 2) == 0) return anywhere();
    const std::vector<SeenButton> buttons = driver_.buttons();
    if (buttons.empty()) return anywhere();
    return buttons.at(static_cast<std::size_t>(random_.range(0, static_cast<int>(buttons.size())))).point;
}

void Monkey::doubleTap() {
    const Vec2 point = somewhereToTap();
    driver_.tap(point);
    // The gap is 0 to 5 frames; at 0 no frame is stepped between the taps.
    if (const int gap = random_.range(0, 6); gap > 0) driver_.step(gap);
    driver_.tap(point);
}

void Monkey::drag() {
    const Vec2 from = somewhereToTap();
    const Vec2 to = anywhere();
    const int frames = random_.range(1, 40);
    driver_.press(from);
    driver_.step();
    // Counting from 1 to the full number makes the last move end exactly on the target: of 10
    // frames, the fifth is halfway and the tenth is there.
    for (int frame = 1; frame <= frames; ++frame) {
        driver_.move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        driver_.step();
    }
    driver_.release();
    driver_.step();
}

}  // namespace pelvaro
