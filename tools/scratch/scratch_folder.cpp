/*
 * Makes a folder with a unique name in the system's temporary directory and deletes it again.
 */
#include "scratch/scratch_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace pelvaro {

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pelvaro-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code the removal reports failure without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace pelvaro
