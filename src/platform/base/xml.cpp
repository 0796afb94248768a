/*
 * Parses a text with pugixml and copies the result into a tree of XmlElement, so nothing refers to
 * the parser's document afterwards. Line numbers come from the byte offsets of the nodes. Both
 * malformed text and too deep nesting come back as an error without a root.
 */
#include "platform/base/xml.h"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

namespace pelvaro {
namespace {

// Far beyond any real document, and far short of the end of the stack.
constexpr int kDeepest = 100;

// Keeps the offsets of the line breaks in ascending order, so that a line is found by binary
// search.
class LineFinder {
public:
    explicit LineFinder(std::string_view text) {
        for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
            breaks_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    int lineAt(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::ranges::lower_bound(breaks_, offset) - breaks_.begin());
    }

private:
    std::vector<std::ptrdiff_t> breaks_;
};

XmlElement convert(const pugi::xml_node& node, const LineFinder& lines, int depth) {
    // The root has depth 0. parseXml catches this very type, so another one would escape it.
    if (depth > kDeepest) throw std::length_error("Elements are nested too deeply");
    XmlElement element{.name = node.name(), .line = lines.lineAt(node.offset_debug())};
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            // A child's text is added where the child stands, which keeps the text in document
            // order.
            element.text += element.children.emplace_back(convert(child, lines, depth + 1)).text;
        } else {
            element.text += child.value();
        }
    }
    return element;
}

}  // namespace

const std::string* XmlElement::attribute(std::string_view key) const {
    for (const auto& [attributeKey, value] : attributes) {
        if (attributeKey == key) return &value;
    }
    // Null means absent, while an empty value gives a pointer to an empty string.
    return nullptr;
}

XmlDocument parseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    const LineFinder lines(text);
    if (!result) return {std::nullopt, result.description(), lines.lineAt(result.offset)};
    try {
        return {convert(document.document_element(), lines, 0)};
    } catch (const std::length_error& error) {
        return {std::nullopt, error.what(), 1};
    }
}

}  // namespace pelvaro
