#include "bake/globe/outlines.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <set>

#include "bake/globe/brush.h"
#include "bake/globe/world_grid.h"

namespace bake {
namespace {

constexpr WorldGrid kGrid{3072};
constexpr double kPixel = 360.0 / kGrid.width;

// In degrees of a great circle.
constexpr double kCoastReach = 2.4;
constexpr double kBorderReach = 4 * kPixel;
constexpr double kSmallestIsland = 0.3;  // a smaller one would be a speck

using Distances = std::vector<double>;

// Keeps, for the pixels around a stretch, the lesser of their distance so far and that from it: negative to
// its right.
void measureStretch(LonLat from, LonLat to, double reach, Distances& distances) {
    const auto row = [](double lat) {
        return std::clamp(static_cast<int>((90 - lat) / kPixel), 0, kGrid.height() - 1);
    };
    const auto column = [](double lon) { return static_cast<int>(std::floor((lon + 180) / kPixel)); };
    for (int y = row(std::max(from.lat, to.lat) + reach); y <= row(std::min(from.lat, to.lat) - reach); ++y) {
        const double narrowing = std::max(0.05, std::cos(glm::radians(kGrid.centreOf(0, y).lat)));
        const glm::dvec2 along((to.lon - from.lon) * narrowing, to.lat - from.lat);
        const double squaredLength = glm::dot(along, along);
        if (squaredLength == 0) return;
        const int last = column(std::max(from.lon, to.lon) + reach / narrowing);
        for (int x = column(std::min(from.lon, to.lon) - reach / narrowing); x <= last; ++x) {
            const LonLat here = kGrid.centreOf(x, y);
            const glm::dvec2 offset((here.lon - from.lon) * narrowing, here.lat - from.lat);
            // Stopping short of the ends lets the stretch that a pixel lies beside win at a corner.
            const double share = std::clamp(glm::dot(offset, along) / squaredLength, 0.001, 0.999);
            const double distance = glm::length(offset - along * share);
            double& nearest = distances[y * kGrid.width + (x % kGrid.width + kGrid.width) % kGrid.width];
            if (distance < std::abs(nearest))
                nearest = std::copysign(distance, along.x * offset.y - along.y * offset.x);
        }
    }
}

Distances measure(const std::vector<GeoLine>& lines, double reach) {
    Distances distances(kGrid.width * kGrid.height(), reach);
    for (const GeoLine& line : lines) {
        for (std::size_t i = 1; i < line.size(); ++i) measureStretch(line[i - 1], line[i], reach, distances);
    }
    return distances;
}

bool isSpeck(const GeoLine& line) {
    const auto isNear = [&](LonLat point) {
        return std::hypot(point.lon - line.front().lon, point.lat - line.front().lat) < kSmallestIsland;
    };
    const bool closed = line.front().lon == line.back().lon && line.front().lat == line.back().lat;
    return closed && std::ranges::all_of(line, isNear);
}

// Pale banks in the open sea, without which a ship would seem to stand still.
constexpr double kBankHeight = 0.26;

double bankAt(LonLat place) { return kBankHeight * inSteps(noiseAt(place, 6, 51), -0.05, 0.55, 0.07); }

// White where the middle of a pixel is on land.
Canvas fillLand(const Atlas& atlas) {
    // A country as small as a speck is no island unless its outline is a coast.
    std::set<std::pair<double, double>> coastStarts;
    for (const GeoLine& coast : atlas.coasts) coastStarts.emplace(coast.front().lon, coast.front().lat);
    const auto isLeftOut = [&](const GeoLine& ring) {
        return isSpeck(ring) && coastStarts.contains({ring.front().lon, ring.front().lat});
    };

    Canvas canvas(kGrid.width, kGrid.height());
    cairo_t* pen = canvas.pen();
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(pen, CAIRO_FILL_RULE_EVEN_ODD);
    canvas.setColour(0xFFFFFF);
    const auto trace = [&](const GeoLine& ring, int shift) {
        cairo_new_sub_path(pen);
        for (const LonLat point : ring)
            cairo_line_to(pen, (point.lon + shift + 180) / kPixel, (90 - point.lat) / kPixel);
    };
    for (const CountryShape& country : atlas.countries) {
        for (const GeoPolygon& polygon : country.polygons) {
            for (const int shift : {-360, 0, 360}) {
                for (const GeoLine& ring : polygon) {
                    if (!isLeftOut(ring)) trace(ring, shift);
                }
                cairo_fill(pen);
            }
        }
    }
    cairo_surface_flush(canvas.surface());
    return canvas;
}

}  // namespace

Canvas measureOutlines(const Atlas& atlas) {
    std::vector<GeoLine> coasts = atlas.coasts;
    std::erase_if(coasts, isSpeck);
    const Distances toCoast = measure(coasts, kCoastReach);
    const Distances toBorder = measure(atlas.borders, kBorderReach);
    const Canvas land = fillLand(atlas);
    const std::uint32_t* onLand = land.pixels();
    return kGrid.paint([&](int x, int y) {
        const int i = y * kGrid.width + x;
        const double inland = std::copysign(toCoast[i], onLand[i] != 0 ? 1 : -1);
        const double height = 0.5 + inland / (2 * kCoastReach);
        return glm::dvec3(height < kBankHeight ? std::max(height, bankAt(kGrid.centreOf(x, y))) : height,
                          0.5 + toBorder[i] / (2 * kBorderReach), 2 - std::abs(toBorder[i]) / kPixel);
    });
}

}  // namespace bake
