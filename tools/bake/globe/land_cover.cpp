/*
 * Paints the world pixel by pixel from a table of covers and a table of oval regions. The covers
 * are read first, since a region finds its own by name and keeps a copy. The first cover is the
 * ground everywhere, and the regions are laid over it in the order of their table, so a later one
 * lies on top.
 */
#include "bake/globe/land_cover.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "bake/globe/brush.h"
#include "bake/globe/world_grid.h"
#include "bake/text/table.h"

namespace bake {
namespace {

constexpr WorldGrid kGrid{2048};

struct Cover {
    std::string name;
    glm::dvec3 light;
    glm::dvec3 dark;

    glm::dvec3 shade(double darkness) const { return glm::mix(light, dark, darkness); }
};

struct Region {
    Cover cover;
    LonLat centre;
    glm::dvec2 radii;
    glm::dvec2 axis;

    // Below 1 inside the oval.
    double reachAt(LonLat place) const {
        // The difference is brought to the short way round: from a centre at -179, a place at 179
        // is 358 degrees east, which becomes -2.
        const double east = place.lon - centre.lon;
        const glm::dvec2 offset(east > 180    ? east - 360
                                : east < -180 ? east + 360
                                              : east,
                                place.lat - centre.lat);
        // Turns the offset into lengths along and across the oval's axis and divides them by the
        // radii. With radii 10 and 5 and the axis due east, the offset (6, 4) gives (0.6, 0.8),
        // whose length is 1: on the rim.
        return glm::length(glm::dvec2(glm::dot(offset, axis), axis.x * offset.y - axis.y * offset.x) / radii);
    }
};

glm::dvec3 colourIn(const Row& row, std::size_t column) {
    const std::string& text = row.at(column);
    // Checked before std::stoi, which would also accept spaces, a sign or a leading 0x.
    if (text.size() != 6 || text.find_first_not_of("0123456789ABCDEF") != std::string::npos) {
        row.fail(text + " is no colour");
    }
    const int rgb = std::stoi(text, nullptr, 16);
    return glm::dvec3(rgb >> 16, rgb >> 8 & 0xFF, rgb & 0xFF) / 255.0;
}

std::vector<Cover> readCovers(const Path& file) {
    std::vector<Cover> covers;
    for (const Row& row : readTable(file)) covers.push_back({row.at(0), colourIn(row, 1), colourIn(row, 2)});
    return covers;
}

std::vector<Region> readRegions(const Path& file, const std::vector<Cover>& covers) {
    std::vector<Region> regions;
    for (const Row& row : readTable(file)) {
        const auto cover = std::ranges::find(covers, row.at(1), &Cover::name);
        if (cover == covers.end()) row.fail("there is no cover " + row.at(1));
        // The turn is in degrees, anticlockwise from east. The table gives the full length and
        // breadth of the oval, hence the halves below.
        const double turn = glm::radians(row.number(6));
        regions.push_back({*cover,
                           {row.number(2), row.number(3)},
                           {row.number(4) / 2, row.number(5) / 2},
                           {std::cos(turn), std::sin(turn)}});
    }
    return regions;
}

}  // namespace

Canvas paintLandCover(const Path& tables) {
    const std::vector<Cover> covers = readCovers(tables / "covers.tsv");
    const std::vector<Region> regions = readRegions(tables / "regions.tsv", covers);
    return kGrid.paint([&](int x, int y) {
        const LonLat place = kGrid.centreOf(x, y);
        // An unsteady hand keeps the ovals from looking like ovals.
        const LonLat brush{place.lon + 1.1 * noiseAt(place, 7, 11), place.lat + 0.9 * noiseAt(place, 7, 23)};
        // Worked out once for the pixel, at its true place, so that light and dark patches run on
        // unbroken from one cover to the next.
        const double darkness = inSteps(noiseAt(place, 11, 37), -0.3, 0.35, 0.12);
        glm::dvec3 colour = covers.at(0).shade(darkness);
        for (const Region& region : regions) {
            const double reach = region.reachAt(brush);
            // The blend is all region below 0.77, half and half from 0.87 to 0.99, and all the
            // colour beneath from 1.09 on. Skipping regions beyond 1.2 thus changes nothing and
            // saves the noiseless work.
            if (reach < 1.2)
                colour = glm::mix(region.cover.shade(darkness), colour, inSteps(reach, 0.82, 1.04, 0.05));
        }
        return colour;
    });
}

}  // namespace bake
