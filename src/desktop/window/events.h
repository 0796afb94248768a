#pragma once

#include <SDL.h>

#include "desktop/application.h"

namespace pelvaro {

// From a point of the window, counted from its top left, to the scripts' screen.
Vec2 toScreen(glm::ivec2 point, glm::ivec2 windowSize);

// Hands one of SDL's events to the game. SDL reports touches as mouse events too.
void handleEvent(const SDL_Event& event, glm::ivec2 windowSize, Application& application);

}  // namespace pelvaro
