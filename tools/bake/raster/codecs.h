#pragma once

#include <string>
#include <string_view>

#include "bake/raster/canvas.h"

namespace bake {

// These throw std::runtime_error when they fail.
Canvas decodeWebp(std::string_view bytes);
// Alpha is straight, not multiplied into the colours.
std::string encodePng(const Canvas& canvas);
// What is transparent comes out black.
std::string encodeJpeg(const Canvas& canvas, int quality = 88);

}  // namespace bake
