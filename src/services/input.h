#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/raw_input.h"
#include "platform/scene/script.h"

namespace pelvaro {

// The one way in which scripts read the pointer and the keys, so that one switch can block them all while the
// plugin shows something over the game.
class InputShim {
public:
    // Where the pointer is said to be while input is blocked.
    static constexpr Vec3 outsite{-55555, 555555, 55555};

    Vec3 mousePosition{0};
    int touchCount = 0;
    std::vector<Touch> touches;
    Vec3 acceleration{0};
    DeviceOrientation deviceOrientation = DeviceOrientation::Unknown;
    bool multiTouchEnabled = false;

    bool GetMouseButtonDown(int number) const { return button(number).down; }
    bool GetMouseButton(int number) const { return button(number).held; }
    bool GetMouseButtonUp(int number) const { return button(number).up; }
    bool GetKeyDown(int code) const { return key(code).down; }
    bool GetKey(int code) const { return key(code).held; }
    bool GetKeyUp(int code) const { return key(code).up; }
    float GetAxis(std::string_view axis) const;
    Touch GetTouch(int index) const;

    // What is under the pointer, seen through the camera of "Main Camera".
    ObjectRef pick(World& world) const;
    // Its name, or the empty text.
    std::string RaycastFunct(World& world) const;

    void TurnOffUserInteraction(World& world);
    void TurnOnUserInteraction();
    bool isBlocked() const { return overRideNeeded_; }

    void refresh(const RawInput& source);

private:
    bool isLive() const { return source_ != nullptr && !overRideNeeded_; }
    ButtonState button(int number) const { return isLive() ? source_->button(number) : ButtonState{}; }
    ButtonState key(int code) const { return isLive() ? source_->key(code) : ButtonState{}; }

    const RawInput* source_ = nullptr;
    bool overRideNeeded_ = false;
    ObjectRef last_;  // whose event system the block switched off
};

// Refreshes the shim. Every scene has one, ahead of the scripts that read it.
class Input : public Script {
public:
    Input(Object& object, InputShim& shim) : Script(object), shim_(shim) {}

    void onCreate() override;
    void onFrame() override;

private:
    InputShim& shim_;
};

}  // namespace pelvaro
