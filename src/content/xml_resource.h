#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/xml.h"

namespace pelvaro {

class Library;

// The name of a resource in a language's folder.
std::string languageResource(std::string_view folderCode, std::string_view file);

// The children of a resource's root. One that is missing, malformed or empty is a fault, and has none.
std::vector<XmlElement> readXmlList(const Library& library, const std::string& resource);

}  // namespace pelvaro
