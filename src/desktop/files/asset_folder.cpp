/*
 * Serves files and pictures from below one root folder. Every path a caller names goes through
 * inside, which resolves it and refuses what lies elsewhere; locate then narrows that to regular
 * files for the readers. Pictures from bytes have no path and are checked by their content
 * instead.
 */
#include "desktop/files/asset_folder.h"

#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pelvaro {
namespace {

namespace fs = std::filesystem;

// A small download can claim to be a picture that fills all memory.
constexpr int kLongestDownloadedSide = 4096;

bool isPngOrJpeg(std::string_view bytes) {
    // Refuses the other formats that stb_image would read, such as GIF or BMP.
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

}  // namespace

// Resolved once, so that it can be compared with the resolved paths in inside. The weak form
// accepts a folder that does not exist.
AssetFolder::AssetFolder(const fs::path& root) : root_(fs::weakly_canonical(root)) {}

std::optional<fs::path> AssetFolder::inside(const std::string& path) const {
    // A system call would end the name at a null character, and joining an absolute path to root_
    // would discard root_.
    if (path.find('\0') != std::string::npos || fs::path(path).is_absolute()) return std::nullopt;
    std::error_code error;
    // canonical follows links and removes "..", and fails for what does not exist. For "a/../../b"
    // the result lies beside the root, so its relative path begins with "..". The root itself
    // gives "." and passes.
    fs::path real = fs::canonical(root_ / path, error);
    if (error || *real.lexically_relative(root_).begin() == "..") return std::nullopt;
    return real;
}

std::optional<fs::path> AssetFolder::locate(const std::string& file) const {
    std::optional<fs::path> path = inside(file);
    std::error_code error;
    return path && fs::is_regular_file(*path, error) ? path : std::nullopt;
}

std::optional<std::string> AssetFolder::read(const std::string& file) const {
    const std::optional<fs::path> path = locate(file);
    if (!path) return std::nullopt;
    const std::ifstream stream(*path, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    // An empty file gives an empty string, which differs from nothing.
    return std::move(contents).str();
}

std::vector<std::string> AssetFolder::list(const std::string& folder) const {
    std::vector<std::string> files;
    const std::optional<fs::path> path = inside(folder);
    if (!path) return files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(*path, error)) {
        // Relative to the root and not to the folder asked for, so a name can be passed straight
        // to read or picture.
        if (entry.is_regular_file(error)) files.push_back(entry.path().lexically_relative(root_).string());
    }
    // Directories are listed in no particular order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

PicturePtr AssetFolder::picture(const std::string& file) const {
    const std::optional<fs::path> path = locate(file);
    auto picture = std::make_shared<Picture>();
    // Reads only the header for the size. The pixels stay undecoded, and the picture refers to its
    // file by name.
    if (!path || stbi_info(path->c_str(), &picture->width, &picture->height, nullptr) == 0) return nullptr;
    picture->file = file;
    return picture;
}

PicturePtr AssetFolder::pictureFromBytes(std::string bytes) const {
    auto picture = std::make_shared<Picture>();
    picture->bytes = std::move(bytes);
    // Taken after the move, as it must point into the picture's own bytes.
    const auto* data = reinterpret_cast<const stbi_uc*>(picture->bytes.data());
    const int size = static_cast<int>(picture->bytes.size());
    // The size is checked before the full decoding below, so an oversized picture never gets its
    // pixels allocated.
    if (!isPngOrJpeg(picture->bytes) ||
        stbi_info_from_memory(data, size, &picture->width, &picture->height, nullptr) == 0 ||
        std::max(picture->width, picture->height) > kLongestDownloadedSide) {
        return nullptr;
    }
    // A sound header says nothing about the rest: the download may have been cut short.
    stbi_uc* pixels =
        stbi_load_from_memory(data, size, &picture->width, &picture->height, nullptr, STBI_grey);
    if (pixels == nullptr) return nullptr;
    // The pixels served only as a test; the picture keeps the encoded bytes. In grey, the largest
    // allowed takes 4096 * 4096 bytes, or 16 MiB.
    stbi_image_free(pixels);
    return picture;
}

}  // namespace pelvaro
