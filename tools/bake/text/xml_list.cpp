/*
 * Writes texts as small XML documents, either one flat list or a list of records, each built as a
 * pugixml tree and then turned into a string.
 */
#include "bake/text/xml_list.h"

#include <pugixml.hpp>
#include <sstream>

namespace bake {
namespace {

void appendTexts(pugi::xml_node parent, const std::vector<std::string>& texts) {
    // An empty text still gets its element, so those after it keep their positions. pugixml
    // escapes marks such as & on saving.
    for (const std::string& text : texts) parent.append_child("text").text().set(text.c_str());
}

std::string serialised(const pugi::xml_document& document) {
    std::ostringstream stream;
    document.save(stream, " ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(stream).str();
}

}  // namespace

std::string xmlList(const std::vector<std::string>& texts) {
    pugi::xml_document document;
    appendTexts(document.append_child("texts"), texts);
    return serialised(document);
}

std::string xmlRecords(const std::vector<std::vector<std::string>>& records) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("records");
    for (const auto& fields : records) appendTexts(root.append_child("record"), fields);
    return serialised(document);
}

}  // namespace bake
