/*
 * Locates the folder of assets from the program's own place on disk, and the folder for saved data
 * through GLib.
 */
#include "desktop/files/places.h"

#include <glib.h>

#include <stdexcept>

namespace pelvaro {

std::filesystem::path findAssets() {
    // The link leads to the executable itself, so the current directory plays no part.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : {"assets", "../share/pelvaro/assets"}) {
        if (std::filesystem::is_directory(folder / place)) return folder / place;
    }
    throw std::runtime_error("its assets are neither in " + folder.string() +
                             "/assets nor in ../share/pelvaro/assets");
}

std::filesystem::path userDataFolder() { return std::filesystem::path(g_get_user_data_dir()) / "pelvaro"; }

}  // namespace pelvaro
