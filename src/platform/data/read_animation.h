#pragma once

#include "platform/data/node.h"
#include "platform/scene/object.h"

namespace pelvaro {

// Every other component of the scene exists by then, since a clip may pose them at once.
void readAnimation(const Node& node, Object& object);
void readAnimator(const Node& node, Object& object);

}  // namespace pelvaro
