#pragma once

#include <functional>
#include <map>

#include "desktop/render/batches.h"
#include "desktop/render/gl_object.h"
#include "desktop/render/program.h"
#include "desktop/render/scene_renderer.h"

namespace pelvaro {

// Hands batches to OpenGL.
class Painter {
public:
    Painter();

    // Draws into the bound framebuffer, of `size` pixels, with a fresh depth buffer. Adds its work to
    // `stats`. If there is `mergeSamples`, calls it as soon as no batch is left that needs them.
    void paint(const Batches& batches, const View& view, Vec2 size, DrawStats& stats,
               const std::function<void()>& mergeSamples = {});

private:
    void upload(const Batches& batches);
    void apply(const DrawState& state, const View& view, Vec2 size);

    std::map<Paint, Program> programs_;
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
    std::vector<std::uint32_t> allIndices_;
};

}  // namespace pelvaro
