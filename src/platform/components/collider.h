#pragma once

#include <optional>
#include <vector>

#include "platform/base/maths.h"
#include "platform/scene/object.h"

namespace pelvaro {

// A box or a ball in its object's space: something to tap, or a trigger for a Body to enter.
class Collider : public Component {
public:
    using Component::Component;

    bool enabled = true;
    bool isTrigger = false;
    Vec3 centre{0};
    Vec3 size{1};
    float radius = 0;  // above 0 it is a ball

    bool isOn() const { return enabled && object().isActive(); }
    bool isTappable() const { return !isTrigger && isOn() && object().effectiveOpacity() > 0; }

    // How far along the line it is first met, 0..1; 0 when the line begins inside.
    std::optional<float> entry(Vec3 from, Vec3 to) const;
};

// A point that enters triggers as it moves: each entry calls onTriggerContact on its object's scripts, once.
class Body : public Component {
public:
    using Component::Component;

    // A longer step than this is no movement: the body was put elsewhere, and met nothing on the way.
    float longestStep = 1;
    // A body has left a trigger only when it is this far from where it last touched it, so one that is set
    // back a little does not enter again.
    float slack = 0.1F;

    void reportContacts();

private:
    struct Contact {
        ObjectRef trigger;
        Vec3 lastTouch;
    };

    std::vector<Object*> sweep(Vec3 from, Vec3 to);

    std::optional<Vec3> lastPosition_;
    std::vector<Contact> contacts_;
};

}  // namespace pelvaro
