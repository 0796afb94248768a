#include "support/folders.h"

namespace pelvaro {

std::filesystem::path bakedAssets() { return PELVARO_ASSETS; }

}  // namespace pelvaro
