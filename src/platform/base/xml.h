#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelvaro {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    std::string text;  // all the text inside, that of descendants included
    int line = 0;

    const std::string* attribute(std::string_view key) const;
};

struct XmlDocument {
    std::optional<XmlElement> root;  // absent when the text is malformed
    std::string error;
    int errorLine = 0;
};

XmlDocument parseXml(std::string_view text);

}  // namespace pelvaro
