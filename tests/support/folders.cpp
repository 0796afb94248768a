#include "support/folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace pelvaro {

std::filesystem::path bakedAssets() { return PELVARO_ASSETS; }

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pelvaro-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace pelvaro
