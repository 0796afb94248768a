#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

// The files of a binary Qt resource archive (.rcc), by their paths, which begin with "/". Files packed with
// Zstandard are left out. Throws std::runtime_error when the archive is damaged.
std::map<std::string, std::string> unpackQtArchive(std::string_view archive);

}  // namespace bake
