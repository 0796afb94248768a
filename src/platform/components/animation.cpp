/*
 * Plays clips on an object and its children. play puts a state in playing_, and advance then moves
 * the time of each such state, poses the targets, rewinds the states that have ended and fires the
 * events that were crossed. playing_ points at elements of states_, so these must stay where they
 * are as clips are added. Animator sits on top and runs one clip forwards or backwards as its flag
 * changes.
 */
#include "platform/components/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace pelvaro {
namespace {

// Sixty steps of a sixtieth add up to a hair less than 1, which must not cost a sixty-first frame.
constexpr float kNearlyThere = 1e-5F;

// A text mesh takes the colour itself; on other objects it goes to the renderer's material.
void paint(Object& object, Color color) {
    if (auto* text = object.tryGet<TextMesh>()) {
        text->color = color;
    } else {
        object.renderer().material.color = color;
    }
}

void drive(Object& object, Property property, Vec4 value) {
    // Read first, so that a track for a single axis leaves the other two as they are. Such single
    // numbers arrive in value.x.
    const Vec3 at = object.localPosition();
    switch (property) {
        case Property::Position: return object.setLocalPosition(value);
        case Property::X: return object.setLocalPosition({value.x, at.y, at.z});
        case Property::Y: return object.setLocalPosition({at.x, value.x, at.z});
        case Property::Z: return object.setLocalPosition({at.x, at.y, value.x});
        case Property::Rotation: return object.setLocalRotation(fromEuler(value));
        case Property::Orientation:
            // The track holds x, y, z, w, but the constructor takes w first. Normalizing keeps a
            // blended value a pure rotation.
            return object.setLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
        case Property::Scale: return object.setLocalScale(value);
        // Offset, Turn and Grow start from the rest pose, not the current one, so they do not add
        // up over frames: a rest x of 2 with an offset of 0.5 is 2.5 each time.
        case Property::Offset: return object.setLocalPosition(object.rest.position + Vec3(value));
        case Property::Turn: return object.setLocalRotation(object.rest.rotation * fromEuler(value));
        case Property::Grow: return object.setLocalScale(object.rest.scale * Vec3(value));
        case Property::Color: return paint(object, value);
        case Property::Volume: return object.audio().setVolume(value.x);
        case Property::Opacity: object.opacity = std::clamp(value.x, 0.0F, 1.0F); return;
        case Property::Visible: object.renderer().enabled = value.x > 0; return;
        case Property::Collider: object.collider().enabled = value.x > 0; return;
        case Property::Shift: object.camera().shift = value; return;
    }
}

// The time at which a clip sets out counts as crossed, and the one at which it arrives only at its end.
void addCrossedEvents(const Clip& clip, float from, float to, bool ends, std::vector<std::string>& methods) {
    // With no distance covered, the direction is told by the end at which the clip stands: 1 for
    // forwards, 0 for backwards.
    const bool forwards = to > from || (to == from && to > 0);
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
        // Backwards, the list is walked from its end, so that events fire in the order in which
        // they are met.
        const ClipEvent& event = clip.events[forwards ? i : clip.events.size() - 1 - i];
        const float at = event.time / clip.length;
        // From 0.4 to 0.6, an event at 0.4 fires now and one at 0.6 in the next step, so neither
        // fires twice.
        const bool crossed = forwards ? from <= at && at < to : to < at && at <= from;
        if (crossed || (ends && at == to)) methods.push_back(event.method);
    }
}

// Returns whether the clip has come to its end.
bool moveOn(ClipState& state, const Clip& clip, float seconds, std::vector<std::string>& events) {
    const float step = seconds * state.speed / clip.length;
    // No time or no speed: the clip stays in play where it is and fires nothing.
    if (step == 0) return false;
    const bool loops = state.wrapMode == WrapMode::Loop;
    // A loop's time may have been set outside 0..1 and is wrapped. Exactly 1 is kept, since its
    // fraction of 0 would put a backward run at the wrong end.
    const float from = loops && state.normalizedTime != 1 ? glm::fract(state.normalizedTime)
                                                          : std::clamp(state.normalizedTime, 0.0F, 1.0F);
    const float to = from + step;
    const float end = step > 0 ? 1 : 0;
    const bool ends = step > 0 ? to >= 1 - kNearlyThere : to <= kNearlyThere;
    state.normalizedTime = ends ? end : to;
    addCrossedEvents(clip, from, state.normalizedTime, ends, events);
    if (!ends || !loops) return ends;

    // The rest of the step goes into the next round: from 0.9, a step of 0.3 reaches 1.2, so
    // events up to 1 fire, then those from 0 to below 0.2, where the clip goes on. The clamp
    // limits this to one more round, however long the step.
    const float beyond = std::clamp(std::abs(to - end), 0.0F, 1.0F);
    state.normalizedTime = step > 0 ? beyond : 1 - beyond;
    addCrossedEvents(clip, 1 - end, state.normalizedTime, false, events);
    return false;
}

}  // namespace

ClipState& Animation::addClip(std::string name, ClipPtr clip) {
    if (defaultClip.empty()) defaultClip = name;
    ClipState& state = states_.emplace_back();
    state.name_ = std::move(name);
    state.wrapMode = clip->wrapMode;
    for (const Track& track : clip->tracks) {
        // Targets are looked up once and stand in the same order as the tracks; pose relies on the
        // shared index.
        state.targets_.push_back(track.path.empty() ? ObjectRef(object()) : object().child(track.path));
    }
    // Moved last, because the lines above still read from the clip.
    state.clip_ = std::move(clip);
    return state;
}

bool Animation::hasClip(std::string_view clip) const {
    return std::ranges::find(states_, clip, &ClipState::name) != states_.end();
}

ClipState& Animation::state(std::string_view clip) {
    const auto found = std::ranges::find(states_, clip, &ClipState::name);
    if (found != states_.end()) return *found;
    if (!world().isStandIn(object())) {
        world().log().fault(inQuotes(object().name()) + " has no clip " + inQuotes(clip));
    }
    // Callers get a state in any case and may set its fields; play turns away a state without a
    // clip.
    return standIn_;
}

void Animation::play(std::string_view clip) {
    ClipState& wanted = state(clip);
    if (!wanted.clip_) return;
    // One clip plays per layer: starting another rewinds those in the same layer, and clips in
    // other layers go on.
    for (ClipState* other : playing_) {
        if (other != &wanted && other->layer == wanted.layer) rewind(*other);
    }
    std::erase_if(playing_, [](const ClipState* each) { return !each->playing_; });
    // A clip that is already playing keeps its time and is not listed twice.
    if (!std::exchange(wanted.playing_, true)) playing_.push_back(&wanted);
}

void Animation::playFrom(std::string_view clip, float normalizedTime, float speed) {
    ClipState& wanted = state(clip);
    // play leaves time and speed alone, so both can be set before it. The speed stays with the
    // state and also holds for a later plain play.
    wanted.normalizedTime = normalizedTime;
    wanted.speed = speed;
    play(clip);
}

// The objects keep the pose they were last given; only the clips' times go back.
void Animation::stop() {
    for (ClipState* state : playing_) rewind(*state);
    playing_.clear();
}

// Does not take the state out of playing_; each caller does that itself, as it may be looping over
// the list.
void Animation::rewind(ClipState& state) {
    state.playing_ = false;
    state.normalizedTime = 0;
}

bool Animation::isPlaying() const { return !playing_.empty(); }

bool Animation::isPlaying(std::string_view clip) const {
    return std::ranges::find(playing_, clip, &ClipState::name) != playing_.end();
}

void Animation::sample() {
    // Scripts set layers whenever they like.
    if (!std::ranges::is_sorted(playing_, {}, &ClipState::layer)) {
        // Higher layers are posed later and so win where two clips drive the same property. Equal
        // layers keep the order in which they were started.
        std::ranges::stable_sort(playing_, {}, &ClipState::layer);
    }
    for (const ClipState* state : playing_) pose(*state, state->normalizedTime);
}

void Animation::pose(const ClipState& state, float normalizedTime) {
    if (!state.clip_) return;
    // A time of 1.25 shows the pose at 0.25, but exactly 1 shows the end and not the start.
    if (state.wrapMode == WrapMode::Loop && normalizedTime != 1) normalizedTime = glm::fract(normalizedTime);
    const std::vector<Track>& tracks = state.clip_->tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // A target that no longer exists is passed over, and the other tracks still run.
        if (Object* target = state.targets_[i].get()) {
            drive(*target, tracks[i].property, tracks[i].valueAt(normalizedTime * state.clip_->length));
        }
    }
}

// Events come last, when the animation is in order again: they often start its next clip.
void Animation::advance(float seconds) {
    if (playing_.empty() || !enabled || !object().isActive()) return;
    std::vector<std::string> events;
    // Ended states are gathered first, since erasing them within the loop would upset the walk
    // through playing_.
    std::vector<ClipState*> ended;
    for (ClipState* state : playing_) {
        if (moveOn(*state, *state->clip_, seconds, events)) ended.push_back(state);
    }
    // Must come before the rewinding, so that a clip that has just ended leaves its last pose and
    // not its first.
    sample();
    for (ClipState* state : ended) {
        rewind(*state);
        std::erase(playing_, state);
    }
    // The names are copies, so a receiver may start or stop clips here without disturbing this
    // loop.
    for (const std::string& method : events) fire(method);
}

void Animation::fire(const std::string& method) {
    if (!object().sendMessage(method)) {
        world().log().fault(inQuotes(object().name()) + " has no receiver for the event " + inQuotes(method));
    }
}

void Animator::setBool(std::string_view name, bool value) {
    if (world().isStandIn(object())) return;
    if (name != flag)
        return world().log().fault(inQuotes(object().name()) + " has no flag " + inQuotes(name));
    // Only a change of the flag acts; setting the same value again does not restart the clip.
    if (std::exchange(set_, value) == value) return;
    Animation& animation = object().animation();
    const float start = value ? 0 : 1;
    // A change in mid-clip turns around on the spot: set to false at 0.3, it runs back from 0.3.
    // At rest, it sets out from 0 for true and from 1 for false.
    const float time = animation.isPlaying(clip) ? animation.state(clip).normalizedTime : start;
    animation.playFrom(clip, time, value ? 1 : -1);
}

}  // namespace pelvaro
