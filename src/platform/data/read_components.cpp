/*
 * Turns one data node into one component on an object. readComponent looks the node's tag up in a
 * table and passes node and object to the reader found there; the readers for drawn things and for
 * animation are declared in other headers, the simpler ones stand here. A reader adds its
 * component first or after working out a value, then fills it from attributes, with a fallback for
 * those that may be left out. readReference and readLayer are shared helpers that other readers
 * and the scene builder call too.
 */
#include "platform/data/read_components.h"

#include <map>

#include "platform/data/read_animation.h"
#include "platform/data/read_drawn.h"
#include "platform/runtime.h"
#include "platform/ui/controls.h"

namespace pelvaro {
namespace {

void readCollider(const Node& node, Object& object) {
    auto& collider = object.add<Collider>();
    collider.enabled = node.flag("enabled", true);
    collider.isTrigger = node.flag("trigger", false);
    collider.centre = node.vec3("centre", Vec3(0));
    // Thin, so that things a little apart in depth are picked in the order in which they are drawn.
    collider.size = node.vec3("size", {1, 1, 0.001F});
    collider.radius = node.number("radius", 0);
}

void readBody(const Node& node, Object& object) {
    auto& body = object.add<Body>();
    body.longestStep = node.number("longestStep", body.longestStep);
    body.slack = node.number("slack", body.slack);
}

void readCamera(const Node& node, Object& object) {
    auto& camera = object.add<Camera>();
    camera.enabled = node.flag("enabled", true);
    camera.isMain = node.flag("main", false);
    camera.order = node.integer("order", 0);
    camera.orthographicSize = node.number("size", 0);
    camera.fieldOfView = node.number("fov", camera.fieldOfView);
    camera.shift = node.vec2("shift", Vec2(0));
    camera.nearPlane = node.number("near", camera.nearPlane);
    camera.farPlane = node.number("far", camera.farPlane);
    // Merely having a background decides how the camera clears: with the attribute it clears to
    // that colour, without it to depth alone, and the black read below is then just a filler.
    camera.clear = node.has("background") ? Camera::Clear::Color : Camera::Clear::DepthOnly;
    camera.background = node.color("background", kBlack);
    const std::string layers = node.text("layers");
    // With no names the mask is the object's own layer. With names it starts at 0 and gathers
    // them, so "globe overlay" gives kGlobeLayer | kOverlayLayer.
    camera.layers = layers.empty() ? object.layer : 0U;
    for (const std::string_view name : words(layers)) camera.layers |= readLayer(node, name, object.layer);
}

void readAudio(const Node& node, Object& object) {
    auto& audio = object.add<AudioSource>();
    audio.loop = node.flag("loop", false);
    audio.setVolume(node.number("volume", 1));
    const std::string file = "sounds/" + node.required("sound") + ".ogg";
    // The component is already on the object here, so a missing sound leaves an AudioSource whose
    // file was not set.
    if (!object.world().host().resources.exists(file)) return node.complain("finds no " + inQuotes(file));
    audio.file = file;
}

void readMask(const Node& node, Object& object) {
    // The area is centred on the object's origin: a size of 4 by 2 runs from (-2, -1) to (2, 1).
    const Vec2 half = node.vec2("size", Vec2(1)) / 2.0F;
    object.add<Mask>().area = {-half, half};
}

void readScrollView(const Node& node, Object& object) {
    auto& view = object.add<ScrollView>();
    // The attribute is tested first because readReference treats it as required.
    if (node.has("handle")) view.handle = readReference(node, "handle", object);
    view.handleTravel = node.number("handleTravel", 0);
}

void readButton(const Node& node, Object& object) { object.add<Button>().method = node.required("method"); }

// For components that take no attributes; the unused node keeps the signature that the table
// needs.
template <class T>
void readPlain(const Node& /*node*/, Object& object) {
    object.add<T>();
}

}  // namespace

void readComponent(const Node& node, Object& object) {
    static const std::map<std::string, void (*)(const Node&, Object&)> kReaders{
        {"sprite", readSprite},
        {"model", readModel},
        {"text", readText},
        {"particles", readParticles},
        {"trail", readTrail},
        {"collider", readCollider},
        {"body", readBody},
        {"camera", readCamera},
        {"audio", readAudio},
        {"animation", readAnimation},
        {"animator", readAnimator},
        {"mask", readMask},
        {"canvasGroup", readPlain<CanvasGroup>},
        {"button", readButton},
        {"scrollView", readScrollView},
        {"eventSystem", readPlain<EventSystem>},
    };
    const auto reader = kReaders.find(node.tag);
    // A tag without a reader is rejected before the object is touched.
    if (reader == kReaders.end()) return node.reject();
    reader->second(node, object);
}

// The result is null, after a complaint, when neither search finds the path, so callers must be
// ready for an empty reference.
ObjectRef readReference(const Node& node, std::string_view key, Object& from) {
    const std::string path = node.required(key);
    ObjectRef found = from.tryChild(path);
    // The search below the object comes first, so a nearby child wins over an object of the same
    // name elsewhere in the scene.
    if (!found) found = from.world().tryFind(path);
    if (!found) node.complain("finds no object " + inQuotes(path));
    return found;
}

// Takes the name itself rather than an attribute's key, so that it serves both a single layer and
// the words of a camera's list.
Layer readLayer(const Node& node, std::string_view name, Layer otherwise) {
    return node.choiceIn<Layer>(name,
                                {{"backdrop", kBackdropLayer},
                                 {"globe", kGlobeLayer},
                                 {"interface", kInterfaceLayer},
                                 {"overlay", kOverlayLayer}},
                                otherwise);
}

}  // namespace pelvaro
