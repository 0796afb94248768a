#pragma once

#include <vector>

#include "platform/data/node.h"
#include "platform/scene/script_registry.h"

namespace pelvaro {

struct BuiltObjects {
    std::vector<Object*> roots;
    std::vector<Script*> scripts;  // constructed, but not yet created
};

// Makes the objects of a <scene> or <prefab> whose templates have been expanded.
BuiltObjects buildObjects(World& world, const ScriptRegistry& scripts, const Node& definition);

}  // namespace pelvaro
