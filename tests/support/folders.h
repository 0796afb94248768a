#pragma once

#include <filesystem>

#include "scratch/scratch_folder.h"

namespace pelvaro {

// The assets that this build has baked.
std::filesystem::path bakedAssets();

}  // namespace pelvaro
