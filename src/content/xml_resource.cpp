/*
 * Names the XML resources of a language and reads one into the elements below its root. Each
 * failure is logged with the resource's name and ends in an empty list, so a caller need only test
 * for that.
 */
#include "content/xml_resource.h"

#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/data/library.h"

namespace pelvaro {

std::string languageResource(std::string_view folderCode, std::string_view file) {
    // The code follows "pelvaro" directly: "_x" gives the folder XMLs/pelvaro_x.
    return "XMLs/pelvaro" + std::string(folderCode) + "/" + std::string(file);
}

std::vector<XmlElement> readXmlList(const Library& library, const std::string& resource) {
    const auto fail = [&](const std::string& reason) {
        library.log().fault("The resource " + inQuotes(resource) + " " + reason);
        return std::vector<XmlElement>();
    };
    const std::optional<std::string> text = library.tryText(resource);
    if (!text) return fail("is missing");
    XmlDocument document = parseXml(*text);
    if (!document.root) return fail("is malformed: " + document.error);
    if (document.root->children.empty()) return fail("is empty");
    return std::move(document.root->children);
}

}  // namespace pelvaro
