#pragma once

#include <string>

#include "platform/scene/object.h"
#include "platform/scene/script.h"

// A small layer of controls that work by themselves, for the one panel that no dispatcher serves. A control
// is an object with a collider; the EventSystem picks it through the camera of its own object or above.
namespace pelvaro {

// Shows, hides and disarms a panel as a whole.
class CanvasGroup : public Component {
public:
    using Component::Component;

    bool interactable = true;

    void setAlpha(float alpha) { object().opacity = alpha; }
    // Switches every collider of the panel.
    void setBlocksRaycasts(bool blocks);
};

// A tap sends a named message to the nearest object, at or above it, that takes it.
class Button : public Component {
public:
    using Component::Component;

    std::string method;

    void click();
};

// Dragging it, or turning the wheel over it, moves its first child up and down behind its Mask, as far as the
// texts below that child reach.
class ScrollView : public Component {
public:
    using Component::Component;

    ObjectRef handle;  // if set, it slides down from its rest pose as the content scrolls
    float handleTravel = 0;

    void scrollBy(float units);

private:
    float range() const;

    float offset_ = 0;
};

class EventSystem : public Script {
public:
    using Script::Script;

    bool enabled = true;
    int dragThreshold = 10;  // pixels that a press may wander and still be a tap

    // The first enabled one of an active object; a handle to nothing if there is none.
    static ObjectRef current(World& world);

    void onFrame() override;

private:
    Camera* camera() const;
    ObjectRef controlAt(Vec2 point) const;
    void drag(Vec2 point);

    ObjectRef pressed_;
    Vec2 pressedAt_{0};
    Vec2 lastPoint_{0};
    bool dragging_ = false;
};

}  // namespace pelvaro
