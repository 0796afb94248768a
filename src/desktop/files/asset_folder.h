#pragma once

#include <filesystem>

#include "platform/host/media.h"

namespace pelvaro {

// The baked assets, as files below one folder.
class AssetFolder : public Resources {
public:
    explicit AssetFolder(const std::filesystem::path& root);

    bool exists(const std::string& file) const override { return locate(file).has_value(); }
    std::optional<std::string> read(const std::string& file) const override;
    std::vector<std::string> list(const std::string& folder) const override;
    PicturePtr picture(const std::string& file) const override;
    PicturePtr pictureFromBytes(std::string bytes) const override;

    // Nothing for what is no file of this folder.
    std::optional<std::filesystem::path> locate(const std::string& file) const;

private:
    std::optional<std::filesystem::path> inside(const std::string& path) const;

    std::filesystem::path root_;
};

}  // namespace pelvaro
