#pragma once

#include <string>

#include "turns/animation_extensions.h"

namespace pelvaro {

// What the race keeps beyond one match.
struct RaceState {
    AnimationExtensions steppers;
    std::string whatmusic = "menuMusic";  // the object whose theme is playing
    int ugao = 0;                         // the slot wheel's angle for the last prize
};

}  // namespace pelvaro
