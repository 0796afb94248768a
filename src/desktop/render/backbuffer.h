#pragma once

#include <optional>

#include "desktop/render/letterbox.h"
#include "desktop/render/scene_renderer.h"
#include "desktop/render/surface.h"
#include "platform/base/maths.h"

namespace pelvaro {

// Fills the bound framebuffer.
void fill(Color color);

// Where a frame is drawn, with depth and smooth edges, before it is copied into the window's letterbox.
class Backbuffer {
public:
    explicit Backbuffer(Purpose purpose);

    // Takes the bound framebuffer for the window's, and binds its own, black.
    void begin(const Viewport& box);
    // Draws the rest of the frame without samples, and so at a quarter of the work where a software renderer
    // takes them: into a surface with the colours merged so far, and without depth.
    void mergeSamples();
    void show();

    Vec2 size() const { return {box_.width, box_.height}; }

private:
    int mostSmoothedPixels_;
    Viewport box_;
    GLuint window_ = 0;
    std::optional<Surface> drawn_;
    std::optional<Surface> resolved_;  // samples can only be merged into a like surface, at the same place
    bool merged_ = false;
};

}  // namespace pelvaro
