#pragma once

#include "bake/core/plan.h"

namespace bake {

// The game's three faces, as `fonts/`.
void planFonts(Plan& plan);

}  // namespace bake
