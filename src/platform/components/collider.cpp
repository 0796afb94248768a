/*
 * Finds where a line first meets a collider, and uses this to tell the scripts of moving bodies
 * which triggers they enter. entry takes the line into the object's space and hands it to the ball
 * or box test. reportContacts turns a move into a line, and sweep compares the triggers on it with
 * the remembered contacts, so that only new ones are reported, nearest first.
 */
#include "platform/components/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/base/guarded.h"
#include "platform/scene/script.h"
#include "platform/scene/world.h"

namespace pelvaro {
namespace {

std::optional<float> entryIntoBall(Vec3 from, Vec3 way, float radius) {
    const float outside = glm::dot(from, from) - radius * radius;
    if (outside <= 0) return 0.0F;
    const float wayLength = glm::dot(way, way);
    const float toward = -glm::dot(from, way);
    const float discriminant = toward * toward - wayLength * outside;
    // A line that points away or has no length ends here, before the division. From x -3 along 4
    // with radius 1, toward is 12 and the discriminant 16, so entry is (12 - 4) / 16 = 0.5.
    if (toward <= 0 || discriminant < 0) return std::nullopt;
    const float entry = (toward - std::sqrt(discriminant)) / wayLength;
    return entry <= 1 ? std::optional(entry) : std::nullopt;
}

std::optional<float> entryIntoBox(Vec3 from, Vec3 way, Vec3 half) {
    float enter = 0;
    float leave = 1;
    for (const int axis : {0, 1, 2}) {
        if (way[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - from[axis]) / way[axis];
        const float high = (half[axis] - from[axis]) / way[axis];
        // The line is in the box only while it is between the faces on all axes, so the latest
        // entry and the earliest exit decide. A negative way swaps low and high.
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

std::optional<float> Collider::entry(Vec3 from, Vec3 to) const {
    const glm::mat3 axes(object().matrix());
    if (std::abs(glm::determinant(axes)) < 1e-9F) return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(axes);
    const Vec3 start = toLocal * (from - object().position()) - centre;
    const Vec3 way = toLocal * (to - from);
    return radius > 0 ? entryIntoBall(start, way, radius) : entryIntoBox(start, way, size / 2.0F);
}

void Body::reportContacts() {
    if (!object().isActive()) return lastPosition_.reset();
    const Vec3 to = object().position();
    // Without a last position, being longestStep off on all three axes makes about 1.73 times the
    // limit, so the first report counts as a jump and tests only the place itself.
    const Vec3 from = std::exchange(lastPosition_, to).value_or(to + longestStep);
    if (from == to) return;

    for (Object* trigger : sweep(glm::distance(from, to) > longestStep ? to : from, to)) {
        for (const auto& component : object().components()) {
            if (auto* script = dynamic_cast<Script*>(component.get())) {
                guarded(world().log(), [&] { script->onTriggerContact(*trigger); });
            }
        }
    }
}

// Returns the triggers that were newly entered, in the order in which they were met.
std::vector<Object*> Body::sweep(Vec3 from, Vec3 to) {
    std::vector<std::pair<float, Object*>> entered;
    for (const Collider* collider : world().all<Collider>()) {
        if (!collider->isTrigger || !collider->isOn()) continue;
        const std::optional<float> entry = collider->entry(from, to);
        if (!entry) continue;
        const ObjectRef trigger = collider->object();
        const auto known = std::ranges::find(contacts_, trigger, &Contact::trigger);
        if (known != contacts_.end()) {
            known->lastTouch = to;
        } else {
            contacts_.push_back({trigger, to});
            entered.emplace_back(*entry, trigger.get());
        }
    }
    // Comes after the touches are refreshed, or a trigger that the body is still in could be
    // forgotten and entered again. With slack 0.1, a last touch at x 2 is kept at 2.05 and dropped
    // at 2.2.
    std::erase_if(contacts_,
                  [&](const Contact& contact) { return glm::distance(contact.lastTouch, to) > slack; });

    std::ranges::stable_sort(entered, {}, &std::pair<float, Object*>::first);
    std::vector<Object*> triggers(entered.size());
    std::ranges::transform(entered, triggers.begin(), &std::pair<float, Object*>::second);
    return triggers;
}

}  // namespace pelvaro
