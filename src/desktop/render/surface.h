#pragma once

#include "desktop/render/gl_object.h"

namespace pelvaro {

// A framebuffer off the screen. Making one leaves it bound.
class Surface {
public:
    enum class Depth { Without, With };

    // Throws std::runtime_error if the driver cannot make it.
    Surface(int width, int height, Depth depth, int samples = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    GLuint framebuffer() const { return framebuffer_.name(); }

private:
    int width_;
    int height_;
    GlFramebuffer framebuffer_;
    GlRenderbuffer color_;
    GlRenderbuffer depth_;
};

}  // namespace pelvaro
