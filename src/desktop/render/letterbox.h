#pragma once

namespace pelvaro {

// A rectangle of a window's pixels, counted from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

// The largest rectangle with the proportions of the scripts' screen that fits in the middle of a window.
// It is never empty.
Viewport letterbox(int windowWidth, int windowHeight);

}  // namespace pelvaro
