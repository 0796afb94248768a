/*
 * Turns the pointer and the wheel into taps and scrolling. Once a frame the EventSystem picks the
 * control under the pointer, remembers it from press to release, and either scrolls the ScrollView
 * at or above it or clicks its Button. A Button passes its message up the parents, and a
 * CanvasGroup can make the picks below it count as nothing.
 */
#include "platform/ui/controls.h"

#include <algorithm>

#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr float kUnitsPerWheelNotch = 0.9F;

template <class T>
T* atOrAbove(const ObjectRef& object) {
    // An empty handle gives null, so the result of a pick that hit nothing can be passed straight
    // in.
    return object ? object->tryGetInParents<T>() : nullptr;
}

void switchColliders(const Object& object, bool on) {
    if (auto* collider = object.tryGet<Collider>()) collider->enabled = on;
    for (const Object* child : object.children()) switchColliders(*child, on);
}

// How far down the texts reach, in the space of the object's parent.
float lowestText(const Object& object) {
    // An object without text counts with its own origin. Bounds of -2 on an object at height 1
    // with scale 0.5 give 1 - 2 * 0.5 = 0 in the parent's space.
    const auto* text = object.tryGet<TextMesh>();
    float lowest = text != nullptr ? text->layout().bounds.min.y : 0;
    for (const Object* child : object.children()) lowest = std::min(lowest, lowestText(*child));
    return object.localPosition().y + lowest * object.localScale().y;
}

}  // namespace

void CanvasGroup::setBlocksRaycasts(bool blocks) { switchColliders(object(), blocks); }

void Button::click() {
    for (ObjectRef target = object(); target; target = target->parent()) {
        if (target->sendMessage(method)) return;
    }
    world().log().fault("nothing takes " + inQuotes(method) + " from " + inQuotes(object().name()));
}

float ScrollView::range() const {
    const auto* mask = object().tryGet<Mask>();
    const float bottom = mask != nullptr ? mask->area.min.y : 0;
    // Taking offset_ away gives the reach at rest. With the mask's bottom at -3, an offset of 1.5
    // and texts now down to -3.5, they rest at -5 and the range is 2.
    return std::max(0.0F, bottom - (lowestText(*object().child(0)) - offset_));
}

void ScrollView::scrollBy(float units) {
    // Has to come before offset_ changes, because range() relies on the content standing at the
    // present offset.
    const float most = range();
    offset_ = std::clamp(offset_ + units, 0.0F, most);
    Object& content = *object().child(0);
    content.setLocalPosition(content.rest.position + Vec3(0, offset_, 0));
    // Without a range there would be a division by zero.
    if (handle && most > 0) {
        handle->setLocalPosition(handle->rest.position - Vec3(0, handleTravel * offset_ / most, 0));
    }
}

ObjectRef EventSystem::current(World& world) {
    for (EventSystem* system : world.all<EventSystem>()) {
        if (system->enabled && system->object().isActive()) return system->object();
    }
    return ObjectRef(world);
}

void EventSystem::onFrame() {
    if (!enabled) {
        // Forgets the press, so that a release after enabling again is not taken for a tap.
        pressed_ = {};
        return;
    }
    const Vec2 point = world().input().pointer();
    const ButtonState button = world().input().button(0);
    if (const float notches = world().input().wheel(); notches != 0) {
        if (auto* view = atOrAbove<ScrollView>(controlAt(point)))
            view->scrollBy(-notches * kUnitsPerWheelNotch);
    }
    if (button.down) {
        pressed_ = controlAt(point);
        pressedAt_ = lastPoint_ = point;
        dragging_ = false;
    }
    if (!pressed_) return;
    if (button.held) return drag(point);

    // A press already released within its frame gets here too. pressed_ is emptied before the
    // click is sent.
    auto* tapped = std::exchange(pressed_, {})->tryGet<Button>();
    // The release must be over the same control. Away from a ScrollView dragging_ stays false, so
    // there the distance wandered does not matter.
    if (tapped != nullptr && !dragging_ && controlAt(point) == tapped->object()) tapped->click();
}

void EventSystem::drag(Vec2 point) {
    auto* view = atOrAbove<ScrollView>(pressed_);
    if (view == nullptr) return;
    if (glm::distance(point, pressedAt_) > static_cast<float>(dragThreshold)) dragging_ = true;
    if (!dragging_) return;
    // lastPoint_ stays at the press until the threshold is passed, so the first scroll makes up
    // the whole way: with a threshold of 10, a pointer that has moved 12 pixels scrolls by all 12.
    const Vec2 last = std::exchange(lastPoint_, point);
    view->scrollBy(camera()->screenToWorld(point, 1).y - camera()->screenToWorld(last, 1).y);
}

Camera* EventSystem::camera() const { return atOrAbove<Camera>(object()); }

ObjectRef EventSystem::controlAt(Vec2 point) const {
    const ObjectRef hit = camera() != nullptr ? camera()->pick(point) : ObjectRef();
    const auto* group = atOrAbove<CanvasGroup>(hit);
    // Only the nearest group counts. A disarmed one swallows the pick; nothing behind it is tried.
    return group == nullptr || group->interactable ? hit : ObjectRef();
}

}  // namespace pelvaro
