#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/node.h"
#include "platform/host/media.h"

namespace pelvaro {

// The named things of every file below scenes/: scenes, prefabs, templates, meshes, clips, materials, fonts.
class Definitions {
public:
    Definitions(const Resources& resources, Log& log);

    // A copy in which every template has been put in its place. It logs nothing, so any thread may call it:
    // a mistake becomes a <mistake> element, which its reader reports.
    std::optional<Node> expanded(std::string_view kind, const std::string& name) const;
    std::vector<std::string> names(std::string_view kind) const;

private:
    void add(Node definition);

    std::map<std::string, std::map<std::string, Node>, std::less<>> byKind_;
};

}  // namespace pelvaro
