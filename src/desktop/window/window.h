#pragma once

#include <SDL.h>

#include <memory>

#include "platform/base/maths.h"
#include "platform/host/media.h"

namespace pelvaro {

// The game's window, with a current OpenGL ES 3 context.
class Window {
public:
    // Throws, in words for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const Resources& resources);

    glm::ivec2 sizeInPixels() const;
    // In the units of pointer events, which differ from pixels on a dense display.
    glm::ivec2 size() const;
    void present() { SDL_GL_SwapWindow(window_.get()); }

private:
    struct Video {
        Video();
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    bool tryToOpen();
    void setIcon(const std::string& png);

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace pelvaro
