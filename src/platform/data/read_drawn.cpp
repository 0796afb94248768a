/*
 * Reads the components that show something: sprites, models, texts, particles and trails. Except
 * for the trail, they go through addRenderer first, which sets up the shared Renderer; sprites and
 * models then give it a mesh and a material, particles a material, and text adds its own TextMesh
 * beside it. Meshes and materials come from readMesh and readMaterial, fed by the library of the
 * object's world. Most optional attributes fall back to the value that the new component already
 * holds, so the defaults stay with the component types.
 */
#include "platform/data/read_drawn.h"

#include "platform/data/read_components.h"
#include "platform/data/read_look.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

// Looks for an earlier renderer before adding its own, since afterwards the test would find the
// new one.
Renderer& addRenderer(const Node& node, Object& object) {
    if (object.tryGet<Renderer>() != nullptr)
        node.complain("is a second look for " + inQuotes(object.name()));
    auto& renderer = object.add<Renderer>();
    renderer.enabled = node.flag("visible", true);
    renderer.withParent = node.flag("withParent", false);
    return renderer;
}

std::string withLineBreaks(std::string text) {
    // Replaces the two characters backslash and n by one real line break. The search goes on from
    // the place just changed, where a line break now stands, so nothing is matched twice and the
    // loop ends.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

// Passes the present value of each field as the fallback, so an attribute that is left out keeps
// what the style already had.
void readStyle(const Node& node, TextStyle& style) {
    style.size = node.number("size", style.size);
    style.characterSize = node.number("characterSize", style.characterSize);
    style.alignment = node.choice<TextAlignment>(
        "align",
        {{"left", TextAlignment::Left}, {"center", TextAlignment::Center}, {"right", TextAlignment::Right}},
        style.alignment);
    style.anchor = node.choice<TextAnchor>(
        "anchor", {{"top", TextAnchor::Top}, {"middle", TextAnchor::Middle}, {"bottom", TextAnchor::Bottom}},
        style.anchor);
    style.box = node.vec2("box", style.box);
    style.lineSpacing = node.number("lineSpacing", style.lineSpacing);
    style.drop = node.number("drop", style.drop);
    style.wraps = node.flag("wrap", style.wraps);
    style.richText = node.flag("rich", style.richText);
}

// Reads a range as a pair, low before high: "1 3" gives low 1 and high 3. The order of the two is
// not checked.
Spread readSpread(const Node& node, std::string_view key, Spread otherwise) {
    const Vec2 spread = node.vec2(key, {otherwise.low, otherwise.high});
    return {spread.x, spread.y};
}

Emitter readEmitter(const Node& node) {
    Emitter emitter;
    emitter.rate = node.number("rate", emitter.rate);
    emitter.burst = node.integer("burst", emitter.burst);
    emitter.duration = node.number("duration", emitter.duration);
    emitter.limit = node.integer("limit", emitter.limit);
    emitter.life = readSpread(node, "life", emitter.life);
    emitter.speed = readSpread(node, "speed", emitter.speed);
    emitter.size = readSpread(node, "size", emitter.size);
    emitter.angle = readSpread(node, "angle", emitter.angle);
    emitter.spin = readSpread(node, "spin", emitter.spin);
    emitter.direction = node.vec3("direction", emitter.direction);
    emitter.cone = node.number("cone", emitter.cone);
    emitter.flat = node.flag("flat", emitter.flat);
    emitter.area = node.vec3("area", emitter.area);
    emitter.gravity = node.vec3("gravity", emitter.gravity);
    emitter.drag = node.number("drag", emitter.drag);
    emitter.endSize = node.number("endSize", emitter.endSize);
    emitter.fadeIn = node.number("fadeIn", emitter.fadeIn);
    emitter.fadeOut = node.number("fadeOut", emitter.fadeOut);
    const std::string colors = node.text("colors");
    // The emitter's default colours give way only when the attribute holds more than blanks;
    // otherwise an empty attribute would leave the list with no colour.
    if (!trim(colors).empty()) emitter.colors.clear();
    for (const std::string_view color : words(colors)) emitter.colors.push_back(node.colorIn(color));
    return emitter;
}

}  // namespace

// The mesh brings the sprite's own picture along, and the material is flat unless a named material
// or the shading attribute says otherwise.
void readSprite(const Node& node, Object& object) {
    Renderer& renderer = addRenderer(node, object);
    renderer.mesh = readMesh(node, object.world().library());
    renderer.material = readMaterial(node, object.world().library(), Shading::Flat);
}

void readModel(const Node& node, Object& object) {
    Library& library = object.world().library();
    Renderer& renderer = addRenderer(node, object);
    // Children are shapes to build a mesh from. Without children the model must name a mesh of the
    // library, which may come back null, hence the test below.
    renderer.mesh = node.children.empty() ? library.mesh(node.required("mesh")) : readMesh(node, library);
    // A mesh that carries a picture is shown like a sprite, unlit by default; other meshes are
    // lit.
    const bool isSprite = renderer.mesh && renderer.mesh->picture;
    renderer.material = readMaterial(node, library, isSprite ? Shading::Flat : Shading::Lit);
}

void readText(const Node& node, Object& object) {
    addRenderer(node, object);
    auto& text = object.add<TextMesh>();
    // The value attribute wins over the text inside the element, which is trimmed so that the
    // layout of the data does not show.
    text.text = withLineBreaks(node.text("value", trim(node.content)));
    text.font = object.world().library().font(node.text("font", "label"));
    text.color = node.color("color", text.color);
    // Must follow the line above, as headings take the text's colour when they have none of their
    // own.
    text.headingColor = node.color("headingColor", text.color);
    text.outline = node.number("outline", 0);
    // Set only on request, so that without the attribute the field keeps its initial state.
    if (node.has("outlineColor")) text.fixedOutlineColor = node.color("outlineColor", kBlack);
    readStyle(node, text);
}

void readParticles(const Node& node, Object& object) {
    addRenderer(node, object).material = readMaterial(node, object.world().library(), Shading::Flat);
    auto& particles = object.add<ParticleSystem>();
    // Replaces the whole emitter, so the target has to be set after this, and playing starts last,
    // once everything is in place.
    particles.emitter = readEmitter(node);
    if (node.has("target")) particles.emitter.target = readReference(node, "target", object);
    if (node.flag("play", false)) particles.play();
}

// Does not call addRenderer, so a trail can be added to an object that already has a look without
// a complaint.
void readTrail(const Node& node, Object& object) {
    auto& trail = object.add<Trail>();
    trail.enabled = node.flag("enabled", trail.enabled);
    trail.time = node.number("time", trail.time);
    trail.width = node.number("width", trail.width);
    trail.spacing = node.number("spacing", trail.spacing);
    trail.longestStep = node.number("longestStep", trail.longestStep);
    trail.color = node.color("color", trail.color);
}

}  // namespace pelvaro
