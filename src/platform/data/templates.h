#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/data/node.h"

namespace pelvaro {

// What a node comes to once every <use> in it has been replaced by its template's children.
std::vector<Node> expandTemplates(const Node& node, const std::map<std::string, Node>& templates);

}  // namespace pelvaro
