/*
 * Copies the raw input into one shared shim each frame, which scripts then read through its fields
 * and getters. Until the first refresh() the getters give neutral values, as they do during a
 * block. A block also switches off the current event system and remembers its owner, so that
 * unblocking restores the same one.
 */
#include "services/input.h"

#include "platform/runtime.h"
#include "platform/ui/controls.h"

namespace pelvaro {
namespace {

void switchEventSystem(const ObjectRef& owner, bool on) {
    if (!owner) return;
    if (auto* system = owner->tryGet<EventSystem>()) system->enabled = on;
}

}  // namespace

// The wheel is the only axis that the game's devices have.
float InputShim::GetAxis(std::string_view axis) const {
    return isLive() && axis == "Wheel" ? source_->wheel() : 0;
}

Touch InputShim::GetTouch(int index) const {
    // A bad index gives an empty touch, as a block does.
    if (!isLive() || index < 0 || index >= std::ssize(source_->touches())) return {};
    return source_->touches()[index];
}

ObjectRef InputShim::pick(World& world) const {
    return world.find("Main Camera")->camera().pick(Vec2(mousePosition));
}

std::string InputShim::RaycastFunct(World& world) const {
    const ObjectRef hit = pick(world);
    return hit ? hit->name() : "";
}

void InputShim::TurnOffUserInteraction(World& world) {
    // A second block finds no event system on, and must not forget the one that the first switched off.
    if (const ObjectRef current = EventSystem::current(world); current || !overRideNeeded_) last_ = current;
    switchEventSystem(last_, false);
    overRideNeeded_ = true;
}

void InputShim::TurnOnUserInteraction() {
    // Without a block there is nothing to restore, and last_ may be left from an earlier one.
    if (!overRideNeeded_) return;
    switchEventSystem(last_, true);
    overRideNeeded_ = false;
}

void InputShim::refresh(const RawInput& source) {
    source_ = &source;
    deviceOrientation = source.orientation;
    acceleration = source.acceleration;
    // Getters go quiet as soon as the block starts, but these fields change only here, at the next
    // refresh. Orientation and acceleration are passed on even during a block.
    if (overRideNeeded_) {
        mousePosition = outsite;
        touches.clear();
    } else {
        mousePosition = Vec3(source.pointer(), 0);
        touches = source.touches();
    }
    touchCount = static_cast<int>(touches.size());
}

void Input::onCreate() { shim_.multiTouchEnabled = world().input().multiTouchEnabled; }

void Input::onFrame() { shim_.refresh(world().input()); }

}  // namespace pelvaro
