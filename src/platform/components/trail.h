#pragma once

#include <deque>

#include "platform/base/maths.h"
#include "platform/scene/component.h"

namespace pelvaro {

// A band, facing the camera, along the way that its object has come. It thins and fades toward its end.
class Trail : public Component {
public:
    struct Point {
        Vec3 position;  // in the world
        float born;
    };

    using Component::Component;

    bool enabled = true;
    float time = 1;  // seconds that a point lasts
    float width = 0.1F;
    float spacing = 0.1F;   // between points
    float longestStep = 1;  // after a longer one the trail begins anew
    Color color = kWhite;

    void advance();
    // Oldest first. The band goes on from the last one to the object itself.
    const std::deque<Point>& points() const { return points_; }

private:
    std::deque<Point> points_;
};

}  // namespace pelvaro
