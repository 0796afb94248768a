/*
 * Turns the host's queued events into the input state of one frame: beginFrame resets what lasts a
 * single frame, then takes events up to the first that changes a button.
 */
#include "platform/scene/raw_input.h"

namespace pelvaro {
namespace {

// Returns whether that was a change.
bool setHeld(ButtonState& button, bool held) {
    if (button.held == held) return false;
    button = {.down = held, .held = held, .up = !held};
    return true;
}

}  // namespace

void RawInput::beginFrame() {
    button_ = {.held = button_.held};
    back_ = {.held = back_.held};
    wheel_ = 0;

    // The event that makes a change is still popped, and the rest wait: a press and a release
    // queued together give down in this frame and up in the next.
    for (bool changed = false; !changed && !events_.empty(); events_.pop_front()) {
        const Event& event = events_.front();
        if (event.kind == Event::Move || event.kind == Event::Press) pointer_ = event.position;
        switch (event.kind) {
            case Event::Move: break;
            case Event::Wheel: wheel_ += event.position.y; break;
            case Event::Press:
            case Event::Release: changed = setHeld(button_, event.kind == Event::Press); break;
            case Event::BackPress:
            case Event::BackRelease: changed = setHeld(back_, event.kind == Event::BackPress); break;
        }
    }

    touches_.clear();
    if (button_.held) touches_.push_back({0, pointer_});
}

}  // namespace pelvaro
