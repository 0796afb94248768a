#pragma once

#include "platform/components/look.h"
#include "platform/data/node.h"

namespace pelvaro {

class Library;

// A sprite's attributes, or shapes as children.
MeshPtr readMesh(const Node& node, Library& library);
// From a material's attributes, which may name a defined one and change it. `shading` is the default.
Material readMaterial(const Node& node, Library& library, Shading shading);
FontPtr readFont(const Node& node, Library& library);

}  // namespace pelvaro
