/*
 * Builds a framebuffer out of renderbuffers, one for colour and on request one for depth, and
 * throws unless the driver reports it complete.
 */
#include "desktop/render/surface.h"

#include <stdexcept>
#include <string>

namespace pelvaro {

Surface::Surface(int width, int height, Depth depth, int samples) : width_(width), height_(height) {
    // Must come first, because attaching acts on whichever framebuffer is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    const auto attach = [&](const GlRenderbuffer& buffer, GLenum format, GLenum place) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
        // With 0 samples this is plain storage, which glReadPixels can read directly; multisampled
        // storage would have to be resolved first.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer.name());
    };
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (depth == Depth::With) attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("OpenGL cannot draw at " + std::to_string(width) + "x" +
                                 std::to_string(height));
    }
}

}  // namespace pelvaro
