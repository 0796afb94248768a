/*
 * Renders a world into a framebuffer that no screen shows, and hands the picture back as RGB bytes
 * or as a PNG file. Construction brings up SDL video, a hidden window, its GL context and the
 * surface, and only then the renderer that draws with them. Drawing, reading back and destruction
 * each make that context current first, so that instances can take turns. Saving is a draw
 * followed by a read of what the surface then holds.
 */
#include "desktop/render/screenshots.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <fstream>
#include <optional>
#include <stdexcept>

#include "desktop/render/context_request.h"
#include "desktop/render/surface.h"

namespace pelvaro {
namespace {

constexpr int kChannels = 3;

[[noreturn]] void fail() {
    throw std::runtime_error(std::string("no OpenGL ES 3 to draw with: ") + SDL_GetError());
}

struct OffscreenVideo {
    OffscreenVideo() {
        // The override priority beats a driver named in the environment, which could ask for a
        // real display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail();
    }
    ~OffscreenVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    OffscreenVideo(const OffscreenVideo&) = delete;
    OffscreenVideo& operator=(const OffscreenVideo&) = delete;
};

}  // namespace

class Screenshots::Context {
public:
    Context(int width, int height) {
        requestOpenGlEs3();
        window_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
        if (!context_) fail();
        surface_.emplace(width, height, Surface::Depth::Without);
    }

    // Another game of the same process may have a context too.
    void use() const {
        SDL_GL_MakeCurrent(window_.get(), context_.get());
        if (surface_) glBindFramebuffer(GL_FRAMEBUFFER, surface_->framebuffer());
    }

private:
    // The order matters: members are destroyed from last to first, so the surface goes while its
    // context exists, then the context, the window and SDL video.
    OffscreenVideo video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, SDL_GL_DeleteContext};
    std::optional<Surface> surface_;
};

Screenshots::Screenshots(Resources& resources, FontFaces& faces, int width, int height)
    : width_(width),
      height_(height),
      context_(std::make_unique<Context>(width, height)),
      renderer_(std::make_unique<SceneRenderer>(resources, faces, Purpose::Stills)) {}

// Runs before the members are destroyed, so that GL names are deleted in this context and not in
// one that another instance left current.
Screenshots::~Screenshots() { context_->use(); }

DrawStats Screenshots::draw(World& world) {
    context_->use();
    const DrawStats stats = renderer_->draw(world, width_, height_);
    glFinish();
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        throw std::runtime_error("OpenGL reports error " + std::to_string(error));
    }
    return stats;
}

std::vector<std::uint8_t> Screenshots::pixels() const {
    context_->use();
    // OpenGL ES guarantees reading RGBA bytes from such a surface, but not RGB. Four bytes a pixel
    // also suit the default row alignment of 4 at any width.
    std::vector<std::uint8_t> row(width_ * 4);
    std::vector<std::uint8_t> pixels;
    // OpenGL counts rows from the bottom, so a height of 3 is read as rows 2, 1, 0.
    for (int y = height_ - 1; y >= 0; --y) {
        glReadPixels(0, y, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        for (auto pixel = row.begin(); pixel != row.end(); pixel += 4)
            pixels.insert(pixels.end(), pixel, pixel + kChannels);
    }
    return pixels;
}

DrawStats Screenshots::save(World& world, const std::filesystem::path& file) {
    const DrawStats stats = draw(world);
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* to, void* data, int size) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(data), size);
    };
    // A file that could not be opened shows up here too, since the stream is then already in a
    // failed state.
    if (stbi_write_png_to_func(write, &stream, width_, height_, kChannels, pixels().data(), 0) == 0 ||
        !stream.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return stats;
}

}  // namespace pelvaro
