#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/components/clip.h"
#include "platform/scene/object.h"

namespace pelvaro {

// One clip of one animation. It keeps what a script sets.
class ClipState {
public:
    float normalizedTime = 0;  // 0 is the beginning and 1 the end
    float speed = 1;
    int layer = 0;
    WrapMode wrapMode = WrapMode::Once;

    const std::string& name() const { return name_; }
    float length() const { return clip_ ? clip_->length : 1; }
    bool isPlaying() const { return playing_; }

private:
    friend class Animation;

    std::string name_;
    ClipPtr clip_;
    std::vector<ObjectRef> targets_;  // one for each track
    bool playing_ = false;
};

// Only playing clips pose anything, and a higher layer wins. A clip that reaches its end, in either
// direction, leaves that pose, stops and rewinds; at speed 0 it plays for ever. Events fire when crossed,
// either way.
class Animation : public Component {
public:
    using Component::Component;

    bool enabled = true;
    std::string defaultClip;

    // Every object that the clip's tracks name must exist by now.
    ClipState& addClip(std::string name, ClipPtr clip);
    // A clip that the animation lacks is a fault.
    ClipState& state(std::string_view clip);
    bool hasClip(std::string_view clip) const;

    // Stops the other clips of its layer, and goes on from the time and at the speed that the clip has.
    void play(std::string_view clip);
    void play() { play(defaultClip); }
    void playFrom(std::string_view clip, float normalizedTime, float speed);
    void playForwards(std::string_view clip, float rate = 1) { playFrom(clip, 0, rate); }
    void playBackwards(std::string_view clip, float rate = 1) { playFrom(clip, 1, -rate); }
    void hold(std::string_view clip, float normalizedTime) { playFrom(clip, normalizedTime, 0); }

    // Rewinds every playing clip, and leaves the pose as it is.
    void stop();

    bool isPlaying() const;
    bool isPlaying(std::string_view clip) const;

    // Poses the objects now, without time passing.
    void sample();
    // Poses them as this clip has them at that time, whether it plays or not.
    void pose(std::string_view clip, float normalizedTime) { pose(state(clip), normalizedTime); }

    void advance(float seconds);

private:
    static void rewind(ClipState& state);
    static void pose(const ClipState& state, float normalizedTime);
    void fire(const std::string& method);

    std::deque<ClipState> states_;
    std::vector<ClipState*> playing_;
    ClipState standIn_;
};

// Has one flag: setting it plays a clip of the object's animation, and clearing it plays the clip back.
class Animator : public Component {
public:
    using Component::Component;

    std::string flag;
    std::string clip;

    void setBool(std::string_view name, bool value);

private:
    bool set_ = false;
};

}  // namespace pelvaro
