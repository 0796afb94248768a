#pragma once

#include <string>

#include "platform/scene/world.h"

namespace pelvaro {

// Cross-fades from one theme to another. With the music off the volumes still change, in silence: a theme
// that an earlier match faded out must be audible when the music is switched on again.
void changeTheme(World& world, const std::string& from, const std::string& to, bool musicOn);

}  // namespace pelvaro
