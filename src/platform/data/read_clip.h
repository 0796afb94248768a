#pragma once

#include "platform/components/clip.h"
#include "platform/data/node.h"

namespace pelvaro {

class Library;

// Null when it is like a clip that does not exist.
ClipPtr readClip(const Node& node, Library& library);

}  // namespace pelvaro
