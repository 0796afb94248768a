#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/maths.h"

namespace pelvaro {

enum class WrapMode { Once, Loop };

// How a track arrives at a key.
enum class Ease { Linear, Smooth, In, Out, Back, Anticipate, Bounce, Elastic, Step, Spline };

enum class Property {
    Position,
    X,
    Y,
    Z,
    Rotation,     // Euler angles, each going its own way, so that a key may be many turns on
    Orientation,  // a quaternion
    Scale,
    Offset,  // these three count from the object's rest pose
    Turn,
    Grow,
    Color,
    Opacity,
    Volume,
    Visible,
    Collider,
    Shift,  // of a camera
};

struct Key {
    float time = 0;
    Vec4 value{0};
    Ease ease = Ease::Smooth;
};

struct Track {
    std::string path;  // of a descendant; empty for the animated object itself
    Property property = Property::Position;
    std::vector<Key> keys;  // at least one, by rising time

    Vec4 valueAt(float time) const;
};

struct ClipEvent {
    float time = 0;
    std::string method;
};

struct Clip {
    float length = 1;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  // by rising time
};
using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace pelvaro
