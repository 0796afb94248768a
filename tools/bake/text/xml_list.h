#pragma once

#include <string>
#include <vector>

namespace bake {

// The game reads its text resources by position, starting at the document's first node. So these documents
// have no declaration, and their element names are only for people.

// A root element with one child for each text.
std::string xmlList(const std::vector<std::string>& texts);

// A root element with one child for each record, which has one child for each of its fields.
std::string xmlRecords(const std::vector<std::vector<std::string>>& records);

}  // namespace bake
