#pragma once

#include <memory>
#include <string_view>

#include "bake/core/files.h"
#include "bake/raster/canvas.h"

namespace bake {

// A vector drawing. It throws std::runtime_error, naming its file, when it cannot be read or drawn.
class Svg {
public:
    explicit Svg(const Path& file);
    // The drawing may refer to files in the folder of `location` and below it, but to none above.
    Svg(std::string_view text, const Path& location);

    // In pixels, from the drawing's width and height or else from its view box.
    Size size() const;
    // Draws it as large as fits into the box, in the middle of it.
    void draw(Canvas& canvas, const Box& box) const;
    Canvas render(double scale) const;

private:
    Path location_;
    std::shared_ptr<void> handle_;  // keeps GLib's headers out of ours
};

}  // namespace bake
