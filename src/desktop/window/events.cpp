/*
 * Turns SDL events into calls on the game's controls and application. handleEvent chooses by event
 * type, and pointer positions pass through toScreen before the controls see them. Window events
 * change only whether the application is in the background, while a quit request just sets a flag
 * that the main loop tests.
 */
#include "desktop/window/events.h"

#include "desktop/render/letterbox.h"

namespace pelvaro {
namespace {

void handleButton(const SDL_MouseButtonEvent& event, glm::ivec2 windowSize, Controls& controls) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = toScreen({event.x, event.y}, windowSize);
    if (event.state == SDL_PRESSED) {
        controls.press(point);
    } else {
        // The button may come up at a point for which no motion event arrived, so the position is
        // brought up to date before the release.
        controls.move(point);
        controls.release();
    }
}

void handleKey(const SDL_KeyboardEvent& event, Controls& controls) {
    const SDL_Keycode key = event.keysym.sym;
    const bool isBack = key == SDLK_ESCAPE || key == SDLK_AC_BACK;
    if (event.state == SDL_RELEASED) {
        if (isBack) controls.releaseBack();
    } else if (isBack) {
        // Holding a key down repeats its press event. Back counts only the first, so one press
        // pairs with one release; Backspace has no such test and goes on erasing.
        if (event.repeat == 0) controls.pressBack();
    } else if (key == SDLK_BACKSPACE) {
        controls.eraseLast();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        controls.acceptText();
    }
}

void handleWindow(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: application.setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: application.setInBackground(false); break;
        default: break;
    }
}

}  // namespace

Vec2 toScreen(glm::ivec2 point, glm::ivec2 windowSize) {
    const Viewport box = letterbox(windowSize.x, windowSize.y);
    // Window points count down from the top, the result counts up from the bottom. In a window 840
    // high with a box 720 high at y 60, a point at y 780 gives 840 - 780 - 60 = 0, the bottom
    // edge. Points on the bars fall outside the screen's range and are not clamped.
    const Vec2 inBox(point.x - box.x, windowSize.y - point.y - box.y);
    return inBox / Vec2(box.width, box.height) * Vec2(kScreenWidth, kScreenHeight);
}

void handleEvent(const SDL_Event& event, glm::ivec2 windowSize, Application& application) {
    Controls& controls = application.controls();
    switch (event.type) {
        case SDL_QUIT: application.host().device.quitRequested = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window, application); break;
        case SDL_MOUSEMOTION: controls.move(toScreen({event.motion.x, event.motion.y}, windowSize)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button, windowSize, controls); break;
        case SDL_MOUSEWHEEL: controls.turnWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event.key, controls); break;
        case SDL_TEXTINPUT: controls.type(event.text.text); break;
        default: break;
    }
}

}  // namespace pelvaro
