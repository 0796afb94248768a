/*
 * Gathers the named definitions of the files listed under scenes into one map per kind, and hands
 * out copies with their templates expanded. The constructor files the plain definitions first, and
 * expands the <use> elements only once every file is read; what they make goes through the same
 * `add`. After that the maps stay as they are, and the other methods only read them.
 */
#include "platform/data/definitions.h"

#include "platform/base/strings.h"
#include "platform/base/xml.h"
#include "platform/data/templates.h"

namespace pelvaro {
namespace {

Node toNode(XmlElement element, const std::shared_ptr<const std::string>& file, Log& log) {
    Node node{.tag = std::move(element.name), .file = file, .line = element.line, .log = &log};
    for (auto& [key, value] : element.attributes)
        node.attributes.push_back({std::move(key), std::move(value)});
    // Text that stands beside child elements is dropped.
    if (element.children.empty()) node.content = std::move(element.text);
    for (XmlElement& child : element.children) node.children.push_back(toNode(std::move(child), file, log));
    return node;
}

std::vector<Node> readFile(const Resources& resources, const std::string& file, Log& log) {
    XmlDocument document = parseXml(resources.read(file).value_or(""));
    if (!document.root) {
        log.fault(file + ':' + std::to_string(document.errorLine) + ": " + document.error);
        return {};
    }
    // The root only wraps the definitions, so it goes and its children stay. All nodes of a file
    // share one string with its name.
    return toNode(std::move(*document.root), std::make_shared<const std::string>(file), log).children;
}

}  // namespace

Definitions::Definitions(const Resources& resources, Log& log) {
    // These are all the kinds there are: `add` rejects any other tag, and the lookups below rely
    // on the entry being there.
    for (const char* kind : {"scene", "prefab", "template", "mesh", "clip", "material", "font"})
        byKind_[kind];

    // A <use> at the top makes definitions, and may need a template from any file.
    std::vector<Node> uses;
    for (const std::string& file : resources.list("scenes")) {
        for (Node& node : readFile(resources, file, log)) {
            if (node.tag == "use") {
                uses.push_back(std::move(node));
            } else {
                add(std::move(node));
            }
        }
    }
    // These run in the order they were read, so a template that one of them makes is there only
    // for those after it.
    for (const Node& use : uses) {
        for (Node& made : expandTemplates(use, byKind_.at("template"))) add(std::move(made));
    }
}

void Definitions::add(Node definition) {
    const auto kind = byKind_.find(definition.tag);
    if (kind == byKind_.end()) return definition.reject();
    const std::string name = definition.required("name");
    // The first definition of a name stands, and a later one is reported and dropped. Two kinds
    // may share a name, since each has its own map.
    if (const auto earlier = kind->second.find(name); earlier != kind->second.end()) {
        return definition.complain("is already defined in " + *earlier->second.file);
    }
    kind->second.emplace(name, std::move(definition));
}

std::optional<Node> Definitions::expanded(std::string_view kind, const std::string& name) const {
    // The kind is not checked, so it must be one that the constructor entered; only an unknown
    // name gives nullopt.
    const auto& named = byKind_.find(kind)->second;
    const auto found = named.find(name);
    if (found == named.end()) return std::nullopt;
    return std::move(expandTemplates(found->second, byKind_.at("template")).front());
}

std::vector<std::string> Definitions::names(std::string_view kind) const {
    std::vector<std::string> found;
    for (const auto& [name, definition] : byKind_.find(kind)->second) found.push_back(name);
    return found;
}

}  // namespace pelvaro
