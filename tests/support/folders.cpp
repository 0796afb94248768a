/*
 * Finds the assets below the folder that the build sets, and reads them byte for byte; a file that
 * cannot be opened gives an empty string.
 */
#include "support/folders.h"

#include <fstream>
#include <sstream>

namespace pelvaro {

std::filesystem::path bakedAssets() { return PELVARO_ASSETS; }

std::string bakedFile(const std::filesystem::path& asset) {
    std::ostringstream text;
    text << std::ifstream(bakedAssets() / asset, std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace pelvaro
