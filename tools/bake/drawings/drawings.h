#pragma once

#include "bake/core/plan.h"
#include "platform/base/maths.h"

namespace bake {

// Drawings are baked larger than their size on the game's screen.
constexpr double kDrawingScale = pelvaro::kDrawingScale;

// Bakes data/drawings/**/NAME.svg into ui/**/NAME.png. A file whose name begins with "_" is not baked: it
// holds parts for the others, which name it by its path from their own folder or from data/drawings.
// librsvg looks up a bare "#id" within such a part in the drawing that uses it, not in the file of parts.
void planDrawings(Plan& plan);

// Bakes the flags of the language ring into ui/languages/.
void planLanguageBadges(Plan& plan);

}  // namespace bake
