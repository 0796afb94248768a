/*
 * Gives an object its Animation or Animator from scene elements. Each <clip> is read, checked
 * against the object's children and components, added as a state and, if it asks, posed or played
 * at once. The default clip is settled after all the clips are in, and `sample` comes last, when
 * every pose and play has been set.
 */
#include "platform/data/read_animation.h"

#include "platform/data/read_clip.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

// A property listed here needs its component on the target; the others can drive any object.
bool canDrive(const Object& target, Property property) {
    switch (property) {
        case Property::Color:
        case Property::Visible: return target.tryGet<Renderer>() != nullptr;
        case Property::Volume: return target.tryGet<AudioSource>() != nullptr;
        case Property::Collider: return target.tryGet<Collider>() != nullptr;
        case Property::Shift: return target.tryGet<Camera>() != nullptr;
        default: return true;
    }
}

// So that a mistake shows when the scene is built, not when the clip is first played.
void checkTargets(const Node& node, const Clip& clip, Object& object) {
    for (const Track& track : clip.tracks) {
        // An empty path is the animated object itself.
        const ObjectRef target = track.path.empty() ? ObjectRef(object) : object.tryChild(track.path);
        // This only reports; the clip is added all the same.
        if (!target || !canDrive(*target, track.property)) {
            node.complain("cannot drive " + inQuotes(object.name() + '/' + track.path));
        }
    }
}

void addClip(const Node& node, Animation& animation) {
    if (node.tag != "clip") return node.reject();
    const std::string name = node.required("name");
    if (animation.hasClip(name)) node.complain("is there twice");
    const ClipPtr clip = readClip(node, animation.world().library());
    // No complaint is needed here: `readClip` gives null only when "like" finds no clip, and has
    // reported that itself.
    if (!clip) return;
    checkTargets(node, *clip, animation.object());

    ClipState& state = animation.addClip(name, clip);
    state.layer = node.integer("layer", 0);
    state.speed = node.number("speed", 1);
    state.normalizedTime = node.number("time", 0);
    // The test tells an absent start, which poses nothing, from a start of 0, which poses the clip
    // there.
    if (node.has("start")) animation.pose(name, node.number("start", 0));
    if (node.flag("play", false)) animation.play(name);
}

}  // namespace

void readAnimation(const Node& node, Object& object) {
    // A second element adds to the first, so that the user of a template can give it more clips.
    auto* earlier = object.tryGet<Animation>();
    Animation& animation = earlier != nullptr ? *earlier : object.add<Animation>();
    // What an earlier element set is the default here and for the default clip below, so a second
    // element that leaves them out changes neither.
    animation.enabled = node.flag("enabled", animation.enabled);
    for (const Node& clip : node.children) addClip(clip, animation);
    animation.defaultClip = node.text("default", animation.defaultClip);
    // Checked after the children, since the default may be one of the clips just added.
    if (!animation.hasClip(animation.defaultClip)) node.complain("lacks its default clip");
    if (node.flag("play", false)) animation.play();
    animation.sample();
}

void readAnimator(const Node& node, Object& object) {
    // Unlike an Animation, this is added without a look for an earlier one.
    auto& animator = object.add<Animator>();
    animator.flag = node.required("flag");
    animator.clip = node.required("clip");
}

}  // namespace pelvaro
