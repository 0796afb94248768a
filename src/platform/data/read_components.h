#pragma once

#include <string_view>

#include "platform/data/node.h"
#include "platform/scene/object.h"

namespace pelvaro {

// Gives the object the component that the element describes. Every object of the scene exists by then.
void readComponent(const Node& node, Object& object);

// The object that an attribute names: by its path below `from`, or else by its name in the scene.
ObjectRef readReference(const Node& node, std::string_view key, Object& from);

Layer readLayer(const Node& node, std::string_view name, Layer otherwise);

}  // namespace pelvaro
