/*
 * Turns a scene definition into live objects in two passes. makeObject first creates the whole
 * tree of objects and notes every other child node in a list; buildObjects then sorts that list by
 * stage and makes the components, the animations and the scripts in turn. This way a reference can
 * name an object that stands later in the data. At the end the scripts are gathered by walking the
 * finished tree.
 */
#include "platform/data/scene_builder.h"

#include <algorithm>

#include "platform/base/guarded.h"
#include "platform/base/strings.h"
#include "platform/data/read_components.h"
#include "platform/data/read_shapes.h"
#include "platform/scene/world.h"

namespace pelvaro {
namespace {

// Each stage may refer to all that the earlier ones have made, wherever in the scene it stands.
enum class Stage { Components, Animations, Scripts };

// Borrows the node from the definition and the object from the world; both outlive the list, which
// ends with buildObjects.
struct Unbuilt {
    Stage stage;
    const Node* node;
    Object* object;
};

Stage stageOf(const Node& node) {
    if (node.tag == "script") return Stage::Scripts;
    return node.tag == "animation" ? Stage::Animations : Stage::Components;
}

Object& makeObject(World& world, const Node& node, Object* parent, std::vector<Unbuilt>& unbuilt) {
    Object& object = world.create(node.text("name"), parent);
    object.rest = readPose(node);
    object.setLocalPose(object.rest);
    object.setActive(node.flag("active", true));
    object.opacity = node.number("opacity", 1);
    object.layer = readLayer(node, node.text("layer"), object.layer);
    // Nested objects are made at once, with this one as parent, while other nodes wait until the
    // tree is complete.
    for (const Node& child : node.children) {
        if (child.tag == "object") {
            makeObject(world, child, &object, unbuilt);
        } else {
            unbuilt.push_back({stageOf(child), &child, &object});
        }
    }
    return object;
}

void makeScript(const Node& node, Object& object, const ScriptRegistry& scripts) {
    const std::string type = node.required("type");
    const ScriptRegistry::Factory* factory = scripts.find(type);
    if (factory == nullptr) return node.complain("names the unknown script " + inQuotes(type));
    guarded(*node.log, [&] { object.adopt((*factory)(object, ScriptSettings(object, node))); });
}

// Lists an object's own scripts before those of its children, so the order follows the tree and
// not the order in which scripts were constructed.
void addScriptsOf(const Object& object, std::vector<Script*>& scripts) {
    for (const auto& component : object.components()) {
        if (auto* script = dynamic_cast<Script*>(component.get())) scripts.push_back(script);
    }
    for (const Object* child : object.children()) addScriptsOf(*child, scripts);
}

}  // namespace

BuiltObjects buildObjects(World& world, const ScriptRegistry& scripts, const Node& definition) {
    BuiltObjects built;
    if (definition.tag == "mistake") {
        definition.reject();
        return built;
    }
    std::vector<Unbuilt> unbuilt;
    for (const Node& node : definition.children) {
        if (node.tag == "object") {
            built.roots.push_back(&makeObject(world, node, nullptr, unbuilt));
        } else {
            node.reject();
        }
    }

    // Stability keeps the order of the data within a stage: script, sprite, animation, collider
    // becomes sprite, collider, animation, script.
    std::ranges::stable_sort(unbuilt, {}, &Unbuilt::stage);
    for (const auto& [stage, node, object] : unbuilt) {
        if (stage == Stage::Scripts) {
            makeScript(*node, *object, scripts);
        } else {
            readComponent(*node, *object);
        }
    }
    // Has to wait until here, because the readers and scripts above are still reading attributes.
    definition.checkAllRead();

    for (const Object* root : built.roots) addScriptsOf(*root, built.scripts);
    return built;
}

}  // namespace pelvaro
