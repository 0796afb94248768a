#pragma once

#include <filesystem>
#include <string>

#include "scratch/scratch_folder.h"

namespace pelvaro {

// The assets that this build has baked.
std::filesystem::path bakedAssets();
// The whole of one of them.
std::string bakedFile(const std::filesystem::path& asset);

}  // namespace pelvaro
