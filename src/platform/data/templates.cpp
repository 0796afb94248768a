/*
 * Copies a node tree while filling in its `${...}` placeholders and resolving its uses, slots and
 * conditions. A node's own attributes and content are substituted first; then its tag decides
 * whether it goes out as a node or as a run of others. What a use encloses is expanded in the
 * caller's scope before the template's body is, and reaches that body as its slot. Errors go out
 * as "mistake" nodes in the place of the trouble, so the walk carries on.
 */
#include "platform/data/templates.h"

#include "platform/base/strings.h"

namespace pelvaro {
namespace {

// Forty uses may nest. The forty-first arrives with depth 41 and becomes a mistake, which is what
// ends a template that contains itself.
constexpr int kDeepestUse = 40;

// One use of a template, as its body sees it.
struct Scope {
    std::map<std::string, std::string, std::less<>> parameters;
    std::vector<Node> slot;
    int depth = 0;
};

class Expander {
public:
    explicit Expander(const std::map<std::string, Node>& templates) : templates_(templates) {}

    void expand(const Node& node, const Scope& scope, std::vector<Node>& into) const {
        Node copy{node.tag, node.attributes, {}, node.content, node.file, node.line, node.log};
        std::string unknown;
        for (Node::Attribute& attribute : copy.attributes) substitute(attribute.value, scope, unknown);
        substitute(copy.content, scope, unknown);
        if (!unknown.empty()) return into.push_back(mistake(node, "no parameter " + inQuotes(unknown)));

        // The slot's nodes were expanded in the caller's scope already, so they are copied as they
        // are. A body may hold several slots, and each gets the full set.
        if (node.tag == "slot") {
            into.insert(into.end(), scope.slot.begin(), scope.slot.end());
        } else if (node.tag == "if") {
            if (copy.has("set")) expandChildren(node, scope, into);
        } else {
            expandChildren(node, scope, copy.children);
            if (node.tag == "use") return use(std::move(copy), scope.depth + 1, into);
            into.push_back(std::move(copy));
        }
    }

private:
    void expandChildren(const Node& node, const Scope& scope, std::vector<Node>& into) const {
        for (const Node& child : node.children) expand(child, scope, into);
    }

    void use(Node call, int depth, std::vector<Node>& into) const {
        const std::string name = call.text("template");
        const auto found = templates_.find(name);
        if (found == templates_.end()) return into.push_back(mistake(call, "no template " + inQuotes(name)));
        if (depth > kDeepestUse) return into.push_back(mistake(call, inQuotes(name) + " uses itself"));

        Scope scope{.slot = std::move(call.children), .depth = depth};
        for (const auto& parameter : found->second.attributes)
            scope.parameters[parameter.key] = parameter.value;
        // Every template takes a name, declared or not. Clearing it here keeps the template's own
        // name attribute from serving as a default.
        scope.parameters["name"].clear();
        for (const auto& given : call.attributes) {
            if (given.key == "template") continue;
            if (!scope.parameters.contains(given.key)) {
                into.push_back(mistake(call, inQuotes(name) + " has no parameter " + inQuotes(given.key)));
            }
            // An empty value counts as absent here too, so a template can pass its own defaults on.
            if (!given.value.empty()) scope.parameters[given.key] = given.value;
        }
        expandChildren(found->second, scope, into);
    }

    // With `a` as "xy", "p${a}q" has its start at 1 and its end at 4. Four characters give way to
    // two and the search resumes at 3, so placeholders inside an inserted value are not expanded.
    // A missing brace is reported like an unknown key.
    static void substitute(std::string& text, const Scope& scope, std::string& unknown) {
        for (std::size_t start = text.find("${"); start != std::string::npos;
             start = text.find("${", start)) {
            const std::size_t end = text.find('}', start);
            const std::string key = text.substr(start + 2, end - start - 2);
            const auto found = scope.parameters.find(key);
            if (end == std::string::npos || found == scope.parameters.end()) {
                unknown = "${" + key + '}';
                return;
            }
            text.replace(start, end - start + 1, found->second);
            start += found->second.size();
        }
    }

    static Node mistake(const Node& at, std::string what) {
        return {"mistake", {}, {}, std::move(what), at.file, at.line, at.log};
    }

    const std::map<std::string, Node>& templates_;
};

}  // namespace

std::vector<Node> expandTemplates(const Node& node, const std::map<std::string, Node>& templates) {
    std::vector<Node> expanded;
    // The outermost scope is empty: a placeholder outside a template is a mistake, and a slot
    // there yields nothing.
    Expander(templates).expand(node, {}, expanded);
    return expanded;
}

}  // namespace pelvaro
