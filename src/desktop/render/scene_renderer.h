#pragma once

#include <memory>

namespace pelvaro {

class FontFaces;
class Resources;
class World;

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

enum class Purpose {
    Play,    // frames must keep coming: a picture that is slow to decode shows a few frames late
    Stills,  // every frame is complete and the same on any machine, however long it takes
};

// Draws a World with OpenGL ES 3.0. One context must be current from its making to its end; that context
// needs neither a depth buffer nor samples of its own.
class SceneRenderer {
public:
    // Throws std::runtime_error if the driver refuses a shader.
    SceneRenderer(Resources& resources, FontFaces& faces, Purpose purpose = Purpose::Play);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Fills the bound framebuffer, whose size is given in pixels: the letterboxed scene, and bars of space.
    DrawStats draw(World& world, int windowWidth, int windowHeight);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace pelvaro
