/*
 * Builds a clip from a scene element. It starts blank or as a copy of the clip named by "like",
 * takes on the element's tracks and events, and only then settles the length and the wrap mode,
 * which depend on them. A track's text is split by `addTrack`, and `addKey` checks each piece and
 * has `readValue` turn it into a Vec4 as the property demands, so the property is read before the
 * keys. Null comes back only when "like" finds nothing.
 */
#include "platform/data/read_clip.h"

#include <algorithm>

#include "platform/base/strings.h"
#include "platform/data/library.h"

namespace pelvaro {
namespace {

Property readProperty(const Node& node) {
    using enum Property;
    // A missing word is reported once, by `required`, since `choiceIn` lets an empty word pass.
    // Position then stands in, so the keys can still be read.
    return node.choiceIn<Property>(node.required("drives"),
                                   {{"position", Position},
                                    {"x", X},
                                    {"y", Y},
                                    {"z", Z},
                                    {"rotation", Rotation},
                                    {"orientation", Orientation},
                                    {"scale", Scale},
                                    {"offset", Offset},
                                    {"turn", Turn},
                                    {"grow", Grow},
                                    {"color", Color},
                                    {"opacity", Opacity},
                                    {"volume", Volume},
                                    {"visible", Visible},
                                    {"collider", Collider},
                                    {"shift", Shift}},
                                   Position);
}

// An empty word gives `otherwise` without a report, which is how a key without an ease takes its
// track's.
Ease readEase(const Node& node, std::string_view word, Ease otherwise) {
    using enum Ease;
    return node.choiceIn<Ease>(word,
                               {{"linear", Linear},
                                {"smooth", Smooth},
                                {"in", In},
                                {"out", Out},
                                {"back", Back},
                                {"anticipate", Anticipate},
                                {"bounce", Bounce},
                                {"elastic", Elastic},
                                {"step", Step},
                                {"spline", Spline}},
                               otherwise);
}

// These are either on or off: their values are words, and their keys always step.
bool isSwitch(Property property) { return property == Property::Visible || property == Property::Collider; }

Vec4 readValue(const Node& node, Property property, std::string_view text) {
    if (property == Property::Color) return node.colorIn(text);
    if (isSwitch(property)) return Vec4(node.choiceIn<float>(text, {{"on", 1}, {"off", 0}}, 0));

    const std::vector<float> numbers = node.numbersIn(text);
    // This only reports: with more than four numbers the first four are used, and with none the
    // neutral value below.
    if (numbers.empty() || numbers.size() > 4) node.complain("has a key with " + inQuotes(text));
    if (numbers.size() == 1) return Vec4(numbers[0]);
    // The parts not given must leave things as they are. A scale of "2 3" becomes (2, 3, 1, 1), a
    // position of "2 3" becomes (2, 3, 0, 0), and a single number, handled above, fills all four.
    Vec4 value(property == Property::Scale || property == Property::Grow ? 1 : 0);
    for (int i = 0; i < std::min(4, static_cast<int>(numbers.size())); ++i) value[i] = numbers[i];
    return value;
}

// "SECONDS [EASE]: VALUE"
void addKey(const Node& node, std::string_view text, Ease usualEase, Track& track) {
    // In "0.5 out: 1 2" the head is the words 0.5 and out. Without a colon the whole text becomes
    // the head, and the check below turns it away before the position is used again.
    const std::size_t colon = text.find(':');
    const std::vector<std::string_view> head = words(text.substr(0, colon));
    const std::optional<float> time = head.empty() ? std::nullopt : parseFloat(head[0]);
    if (colon == std::string_view::npos || !time || head.size() > 2) {
        return node.complain("has " + inQuotes(text) + " for a key");
    }
    // Keys must stay in order of time, since `lastMoment` takes the last one as the latest. Two
    // keys at the same time are both kept.
    if (!track.keys.empty() && *time < track.keys.back().time) {
        return node.complain("goes back in time at " + inQuotes(text));
    }
    // An ease written on a switch's key is not looked at.
    Key key{
        *time, readValue(node, track.property, trim(text.substr(colon + 1))),
        isSwitch(track.property) ? Ease::Step : readEase(node, head.size() > 1 ? head[1] : "", usualEase)};
    // A quaternion and its negative are the same turn; the nearer one takes the short way.
    const bool turns = track.property == Property::Orientation && !track.keys.empty();
    // After (0, 0, 0, 1), a key of (0, 0, 0, -1) has a dot product of -1 and is stored as (0, 0,
    // 0, 1). The comparison is with the key as stored, so a flip carries on to the keys after it.
    if (turns && glm::dot(key.value, track.keys.back().value) < 0) key.value = -key.value;
    track.keys.push_back(key);
}

void addTrack(const Node& node, Clip& clip) {
    Track track{node.text("path"), readProperty(node)};
    const Ease ease = readEase(node, node.text("ease"), Ease::Smooth);
    std::string keys = node.content;
    // Line ends part keys just as semicolons do, and the blank pieces that this leaves are
    // skipped.
    std::ranges::replace(keys, '\n', ';');
    for (const std::string& key : split(keys, ";")) {
        if (!trim(key).empty()) addKey(node, trim(key), ease, track);
    }
    // A track without keys must stay out of the clip, because `lastMoment` reads the last key of
    // each track.
    if (track.keys.empty()) return node.complain("has no keys");
    clip.tracks.push_back(std::move(track));
}

// Needs the events sorted by time, so `readClip` sorts them first.
float lastMoment(const Clip& clip) {
    float last = clip.events.empty() ? 0 : clip.events.back().time;
    for (const Track& track : clip.tracks) last = std::max(last, track.keys.back().time);
    return last;
}

}  // namespace

ClipPtr readClip(const Node& node, Library& library) {
    Clip clip{.length = 0};
    if (node.has("like")) {
        // A named clip that is like itself gets null here, as its entry in the library is still
        // blank while it is read.
        ClipPtr like = library.clip(node.text("like"));
        if (!like) node.complain("is like no clip");
        // With nothing to change, the same clip is shared. Otherwise a copy is altered, which
        // leaves the original as it was for its other users.
        if (!like || (node.children.empty() && !node.has("length") && !node.has("loop"))) return like;
        clip = *like;
    }
    for (const Node& child : node.children) {
        if (child.tag == "track") {
            addTrack(child, clip);
        } else if (child.tag == "event") {
            clip.events.push_back({child.number("time", 0), child.required("call")});
        } else {
            child.reject();
        }
    }
    // Being stable, the sort keeps events of the same moment in order, the inherited ones before
    // the new.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    // Without a written length, an inherited 2 seconds and a last key at 3 give 3. A written
    // length may be shorter than the keys, but none goes below one frame, so the length is never
    // zero.
    clip.length =
        std::max(node.number("length", std::max(clip.length, lastMoment(clip))), 1.0F / kFramesPerSecond);
    if (!clip.events.empty() && clip.events.back().time > clip.length) node.complain("ends before an event");
    // Without "loop" an inherited loop is kept, and any other mode becomes Once.
    clip.wrapMode = node.flag("loop", clip.wrapMode == WrapMode::Loop) ? WrapMode::Loop : WrapMode::Once;
    return std::make_shared<const Clip>(std::move(clip));
}

}  // namespace pelvaro
