#pragma once

#include <string>

#include "bake/core/plan.h"
#include "bake/raster/canvas.h"

namespace bake {

// Which flag is Afghanistan's is disputed, so none is baked.
inline bool hasFlag(const std::string& country) { return country != "af"; }

// The flag in its true proportions, with any lettering that names the country smudged.
Canvas drawFlag(const Folders& folders, const std::string& country);

}  // namespace bake
