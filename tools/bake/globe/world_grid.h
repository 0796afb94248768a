#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/vec3.hpp>

#include "bake/geo/atlas.h"
#include "bake/raster/canvas.h"

namespace bake {

// The pixels of a picture that spans the world evenly, twice as wide as it is high.
struct WorldGrid {
    int width;

    int height() const { return width / 2; }
    double pixelsPerDegree() const { return width / 360.0; }
    LonLat centreOf(int x, int y) const {
        return {(x + 0.5) / pixelsPerDegree() - 180, 90 - (y + 0.5) / pixelsPerDegree()};
    }

    // `colourAt` gives red, green and blue from 0 to 1.
    Canvas paint(const std::function<glm::dvec3(int x, int y)>& colourAt) const {
        Canvas canvas(width, height());
        std::uint32_t* pixel = canvas.pixels();
        const auto byte = [](double value) { return std::lround(std::clamp(value, 0.0, 1.0) * 255); };
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width; ++x) {
                const glm::dvec3 colour = colourAt(x, y);
                *pixel++ = 0xFF000000 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
            }
        }
        cairo_surface_mark_dirty(canvas.surface());
        return canvas;
    }
};

}  // namespace bake
