#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "platform/base/palette.h"

namespace bake {

// The interface's ink, for the lines and shades that pictures take on from it. It is written here as well as
// in the game, so that changing it changes this code, which the pictures are baked again for.
inline constexpr std::uint32_t kInk = 0x22304A;
static_assert(kInk == pelvaro::kInkHex, "the game's ink");

struct Size {
    double width = 0;
    double height = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// A picture in memory that cairo draws on. It starts out transparent, with its origin at the top left.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    Box bounds() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }

    cairo_t* pen() const { return pen_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(pen()); }

    // Row after row without gaps, each pixel 0xAARRGGBB with its colour multiplied by its alpha.
    // Call cairo_surface_mark_dirty() after writing to them.
    std::uint32_t* pixels() const;

    // Chooses the colour, as 0xRRGGBB, of what is drawn next.
    void setColour(std::uint32_t rgb, double alpha = 1);
    // Draws the part `from` of another picture, scaled to fill `to`. The picture's edges go on for ever.
    void draw(const Canvas& picture, const Box& from, const Box& to);
    // A copy in which nothing smaller than `grain` pixels can be made out.
    Canvas blurred(int grain) const;

private:
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> pen_;
};

}  // namespace bake
