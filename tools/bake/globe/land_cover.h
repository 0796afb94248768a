#pragma once

#include "bake/core/files.h"
#include "bake/raster/canvas.h"

namespace bake {

// The colours of the land, from the tables of covers and regions in a folder. They take no notice of coasts:
// the game lays the sea over them.
Canvas paintLandCover(const Path& tables);

}  // namespace bake
