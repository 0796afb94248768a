#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

// These throw std::runtime_error, naming the file, when they fail.
std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

// The files below a folder, sorted so that every bake sees the same order. A file stands for itself.
std::vector<Path> filesBelow(const Path& folder);

}  // namespace bake
