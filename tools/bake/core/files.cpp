/*
 * Reads and writes whole files as bytes and lists folders for the rest of the baker, turning
 * failures to open or write into exceptions.
 */
#include "bake/core/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake {

std::string readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    // A bare name, such as the ledger of assets given as "assets", lies in the current folder.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check below also sees a write that fails only at the end,
    // such as on a full disk.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

std::vector<Path> filesBelow(const Path& folder) {
    // A path that does not exist also comes back as itself, so callers must check before reading
    // it.
    if (!std::filesystem::is_directory(folder)) return {folder};
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
