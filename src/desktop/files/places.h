#pragma once

#include <filesystem>

namespace pelvaro {

// Beside the running program in a build folder, below share/ once installed. Throws if they are in neither.
std::filesystem::path findAssets();

// The game's folder among the user's data, after the XDG rules. It need not exist yet.
std::filesystem::path userDataFolder();

}  // namespace pelvaro
