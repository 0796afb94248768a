#pragma once

#include "platform/data/node.h"
#include "platform/scene/object.h"

// The readers of the components that show something.
namespace pelvaro {

void readSprite(const Node& node, Object& object);
void readModel(const Node& node, Object& object);
void readText(const Node& node, Object& object);
void readParticles(const Node& node, Object& object);
void readTrail(const Node& node, Object& object);

}  // namespace pelvaro
