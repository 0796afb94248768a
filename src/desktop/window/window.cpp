/*
 * Opens the game's window with its OpenGL ES context and reports its size in two units. Video is
 * the first member, so SDL's video is running before the window is made and stops only after the
 * context and window are gone. The constructor creates the window hidden, sets it up and shows it
 * last; without a display or a context it throws.
 */
#include "desktop/window/window.h"

#include <stb_image.h>

#include <algorithm>
#include <stdexcept>

#include "desktop/render/context_request.h"

namespace pelvaro {
namespace {

constexpr glm::ivec2 kSmallestSize{480, 270};
constexpr int kLargestFirstWidth = 1600;

// When SDL finds no display it falls back on a driver that shows nothing.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// As large as fits comfortably, in the screen's proportions.
glm::ivec2 firstSize() {
    SDL_Rect desktop{0, 0, kScreenWidth, kScreenHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int fitting = std::min(desktop.w, desktop.h * kScreenWidth / kScreenHeight);
    // Five sixths of the fitting width, within limits: 1200 gives 1000, 2400 gives 2000 and is cut
    // to 1600, 500 gives 416 and is raised to 480.
    const int width = std::clamp(fitting * 5 / 6, kSmallestSize.x, kLargestFirstWidth);
    return {width, width * kScreenHeight / kScreenWidth};
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Pelvaro 3D");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The driver is asked for only once SDL has started; before that its name is null, which a
    // string_view cannot take.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || showsNothing(SDL_GetCurrentVideoDriver())) {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Window(const Resources& resources) {
    if (!tryToOpen()) {
        throw std::runtime_error(std::string("this display has no OpenGL ES 3 (") + SDL_GetError() + ")");
    }
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    if (const auto icon = resources.read("ui/title/app_icon.png")) setIcon(*icon);
    // SDL can start with text input already on; the main loop turns it on when the game wants
    // text.
    SDL_StopTextInput();
    SDL_ShowWindow(window_.get());
}

bool Window::tryToOpen() {
    // The attributes count only for windows and contexts made after they are set, so they must
    // precede SDL_CreateWindow.
    requestOpenGlEs3();
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer has buffers of its own

    const glm::ivec2 size = firstSize();
    window_.reset(SDL_CreateWindow(
        "Pelvaro 3D", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    return context_ != nullptr;
}

void Window::setIcon(const std::string& png) {
    int width = 0;
    int height = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                            static_cast<int>(png.size()), &width, &height, nullptr, 4);
    if (pixels == nullptr) return;
    // The surface borrows the pixels rather than copying them, so they are freed after it. Four
    // channels of 8 bits make 32 bits a pixel, and a row 64 pixels wide takes 256 bytes.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
}

glm::ivec2 Window::sizeInPixels() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::size() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

}  // namespace pelvaro
