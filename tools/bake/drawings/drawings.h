#pragma once

#include "bake/core/plan.h"

namespace bake {

// Drawings are baked at twice their size on a 1920 x 1080 screen, so that they stay sharp on a larger one.
constexpr double kDrawingScale = 2;

// Bakes data/drawings/**/NAME.svg into ui/**/NAME.png. A file whose name begins with "_" is not baked: it
// holds parts for the others, which name it by its path from their own folder or from data/drawings.
// librsvg looks up a bare "#id" within such a part in the drawing that uses it, not in the file of parts.
void planDrawings(Plan& plan);

// Bakes the flags of the language ring into ui/languages/.
void planLanguageBadges(Plan& plan);

}  // namespace bake
