#pragma once

#include "platform/components/look.h"
#include "platform/data/node.h"
#include "platform/scene/object.h"

namespace pelvaro {

class Library;

// From "at", "turn" and "scale".
Pose readPose(const Node& node);

// The shapes that are the node's children, as one mesh.
Mesh readShapes(const Node& node, Library& library);

}  // namespace pelvaro
