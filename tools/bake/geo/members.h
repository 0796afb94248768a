#pragma once

#include <string>
#include <vector>

#include "bake/core/files.h"

namespace bake {

// We write ISO 3166 codes in lower case; the packages write them in capitals.
std::string countryCode(std::string isoCode);

// The codes of the members of the United Nations, from the npm packages.
std::vector<std::string> readUnMembers(const Path& packages);

}  // namespace bake
