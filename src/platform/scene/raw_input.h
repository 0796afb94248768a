#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/base/maths.h"

namespace pelvaro {

inline constexpr int kBackKey = 27;

struct Touch {
    int finger = 0;
    Vec2 position{0};
};

enum class DeviceOrientation { Unknown, Landscape };

struct ButtonState {
    bool down = false;  // went down in this frame
    bool held = false;
    bool up = false;  // came up in this frame
};

// The pointer and the back key as the host reports them. Scripts read them through the input shim.
class RawInput {
public:
    // From the host, at any time. A frame sees at most one press or release, so a quick tap is never lost.
    void movePointer(Vec2 position) { events_.push_back({Event::Move, position}); }
    void pressPointer(Vec2 position) { events_.push_back({Event::Press, position}); }
    void releasePointer() { events_.push_back({Event::Release}); }
    void pressBack() { events_.push_back({Event::BackPress}); }
    void releaseBack() { events_.push_back({Event::BackRelease}); }
    void turnWheel(float notches) { events_.push_back({Event::Wheel, {0, notches}}); }

    void beginFrame();

    Vec2 pointer() const { return pointer_; }
    float wheel() const { return wheel_; }
    // The pointer is button 0, and the only touch.
    ButtonState button(int number) const { return number == 0 ? button_ : ButtonState{}; }
    ButtonState key(int code) const { return code == kBackKey ? back_ : ButtonState{}; }
    const std::vector<Touch>& touches() const { return touches_; }

    Vec3 acceleration{0};
    DeviceOrientation orientation = DeviceOrientation::Landscape;
    bool multiTouchEnabled = false;

private:
    struct Event {
        enum Kind { Move, Press, Release, BackPress, BackRelease, Wheel } kind;
        Vec2 position{0};
    };

    std::deque<Event> events_;
    Vec2 pointer_{0};
    float wheel_ = 0;
    ButtonState button_;
    ButtonState back_;
    std::vector<Touch> touches_;
};

// One line of text entry. The game opens it; the host edits the text, and closes it.
struct Keyboard {
    bool active = false;
    bool canceled = false;
    std::string text;
    bool selected = false;    // the text is as it was prefilled, and the first key replaces it
    std::size_t longest = 0;  // in characters: the host takes no more than the game keeps

    void open(std::string prefilled, std::size_t mostCharacters) {
        *this = {true, false, std::move(prefilled), true, mostCharacters};
    }
    void accept() { active = false; }
    void cancel() {
        active = false;
        canceled = true;
    }
};

}  // namespace pelvaro
