#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/files.h"
#include "bake/raster/canvas.h"

namespace bake {

struct Landmark {
    std::string name;
    std::string photograph;  // in the album; empty for a landmark that is drawn
    double crop = 0.5;       // 0 keeps the left or top of the photograph, 1 its right or bottom
};

std::vector<Landmark> readLandmarks(const Path& table);
// Its picture, where the game looks for it.
std::string assetOf(const Landmark& landmark);

Canvas framePhotograph(const Canvas& photograph, double crop);

// The Noto emoji as SVG symbols, by ids such as "noto.camel".
using Icons = std::map<std::string, std::string>;
Icons readIcons(const Path& packages);

// Draws an SVG file, which may use the icons and all in the scenery file as if it had defined them itself.
Canvas drawIllustration(const Path& file, const Path& scenery, const Icons& icons);

}  // namespace bake
