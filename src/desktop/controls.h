#pragma once

#include <string_view>

#include "platform/scene/world.h"

namespace pelvaro {

// The player's pointer and keys, shared out between the game and its keyboard. Points are the scripts'.
class Controls {
public:
    explicit Controls(World& world) : world_(world) {}

    // A press also ends text entry.
    void press(Vec2 point);
    void move(Vec2 point) { world_.input().movePointer(point); }
    void release();
    void turnWheel(float notches) { world_.input().turnWheel(notches); }
    // While text is being entered, the back key cancels that and the game does not see it.
    void pressBack();
    void releaseBack();

    bool isTyping() const { return world_.keyboard().active && ending_ == Ending::None; }
    // Leaves out what cannot be shown. The first key replaces the prefilled text, as a player who taps a name
    // to change it expects.
    void type(std::string_view text);
    void eraseLast();
    void acceptText();

    void afterFrame();

private:
    // The game reads the text only while the keyboard is open, so it closes a frame after the last key.
    enum class Ending { None, Accept, Cancel };

    World& world_;
    Ending ending_ = Ending::None;
    bool pointerIsDown_ = false;
    bool backIsDown_ = false;
};

}  // namespace pelvaro
