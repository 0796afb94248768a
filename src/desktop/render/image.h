#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pelvaro {

// Red, green, blue and alpha, row after row from the top. The colours are multiplied by the alpha, so that
// filtering never darkens an edge.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// A PNG or JPEG, halved `halvings` times, and then, unless it is read at `fullSizeOnly`, ever smaller copies
// down to one pixel. None if it is damaged.
std::vector<Image> decodeMipmaps(std::string_view bytes, int halvings, bool fullSizeOnly = false);

}  // namespace pelvaro
