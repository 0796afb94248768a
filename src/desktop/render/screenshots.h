#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "desktop/render/scene_renderer.h"

namespace pelvaro {

// Draws without a display, in a context of its own. All of it throws std::runtime_error when it fails.
class Screenshots {
public:
    Screenshots(Resources& resources, FontFaces& faces, int width, int height);
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;

    // Returns once the last pixel is drawn, so it can be timed.
    DrawStats draw(World& world);
    // What was drawn last: red, green and blue, row after row from the top.
    std::vector<std::uint8_t> pixels() const;
    // Draws, and writes a PNG.
    DrawStats save(World& world, const std::filesystem::path& file);

private:
    class Context;

    int width_;
    int height_;
    std::unique_ptr<Context> context_;
    std::unique_ptr<SceneRenderer> renderer_;
};

}  // namespace pelvaro
