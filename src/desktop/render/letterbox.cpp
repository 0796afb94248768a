/*
 * Scales the scripts' screen by the smaller of the two ratios, so that the tighter side is filled
 * and the other is left with bars of equal width, give or take a pixel.
 */
#include "desktop/render/letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/base/maths.h"

namespace pelvaro {

Viewport letterbox(int windowWidth, int windowHeight) {
    const double scale = std::min(static_cast<double>(windowWidth) / kScreenWidth,
                                  static_cast<double>(windowHeight) / kScreenHeight);
    // A window without width or height gives a scale of 0, hence the minimum of one pixel.
    const int width = std::max(1, static_cast<int>(std::lround(kScreenWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(kScreenHeight * scale)));
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

}  // namespace pelvaro
