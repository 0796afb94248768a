/*
 * Lays a point whenever the object is at least `spacing` away from the newest one, and drops
 * points from the front as they outlast `time`.
 */
#include "platform/components/trail.h"

#include "platform/scene/world.h"

namespace pelvaro {

void Trail::advance() {
    if (!enabled) return points_.clear();
    const float now = world().time();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();

    const Vec3 here = object().position();
    // An empty trail counts as a full step, so its first point is laid at once.
    const float step = points_.empty() ? spacing : glm::distance(points_.back().position, here);
    if (step > longestStep) points_.clear();
    if (step >= spacing) points_.push_back({here, now});
}

}  // namespace pelvaro
