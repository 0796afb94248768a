/*
 * Paints a map in layers, each over the last: sea, coasts, countries, borders, the marked country,
 * and a ring if that country is small. frameHomeland sets the view, and every layer is traced
 * through it, so they line up. The layers share cairo's current path, and each must leave it empty
 * for the next, by a fill or by cairo_new_path.
 */
#include "bake/pictures/territory_map.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/pictures/card.h"
#include "bake/pictures/map_view.h"

namespace bake {
namespace {

constexpr std::uint32_t kOcean = 0x2E9BDA;
constexpr std::uint32_t kShallows = 0x5DB8E8;
constexpr std::uint32_t kLands[] = {0xD5E8A8, 0xF3E7B8, 0xBBDE9C, 0xE6EDB6, 0xC9E6B4};
constexpr std::uint32_t kBorder = 0x6F8C62;
constexpr std::uint32_t kMark = 0xE8553F;
constexpr std::uint32_t kMarkEdge = 0x8E2417;
constexpr std::uint32_t kRing = 0xFFC533;

// A country that covers fewer pixels than this gets a ring around it.
constexpr double kSmallArea = 1100;

// The path stays, so that a narrower stroke or a fill can follow on the same outline. The caller
// has to clear it in the end.
void strokeAndKeep(Canvas& map, std::uint32_t colour, double width) {
    map.setColour(colour);
    cairo_set_line_width(map.pen(), width);
    cairo_stroke_preserve(map.pen());
}

void fill(Canvas& map, std::uint32_t colour) {
    map.setColour(colour);
    cairo_fill(map.pen());
}

void drawWorld(Canvas& map, const MapView& view, const Atlas& atlas) {
    map.setColour(kOcean);
    cairo_paint(map.pen());
    for (const GeoLine& coast : atlas.coasts) view.trace(map.pen(), coast);
    // Half of this wide stroke falls on the land side, where the countries filled later cover it.
    // What remains is a pale rim along the shore.
    strokeAndKeep(map, kShallows, 11);
    strokeAndKeep(map, kLands[0], 1.5);  // so that the smallest islands show
    // Otherwise the coasts would be filled along with the first country.
    cairo_new_path(map.pen());

    for (std::size_t i = 0; i < atlas.countries.size(); ++i) {
        view.trace(map.pen(), atlas.countries[i]);
        // The colours repeat after five, so country 7 gets colour 2. The fill also empties the
        // path for the next country.
        fill(map, kLands[i % std::size(kLands)]);
    }
    for (const GeoLine& border : atlas.borders) view.trace(map.pen(), border);
    strokeAndKeep(map, kBorder, 2);
    cairo_new_path(map.pen());
}

// The edge is drawn first and half covered, which hides the seams between a country's own pieces.
void drawMark(Canvas& map, const MapView& view, const CountryShape& country, bool small) {
    // A small country is thickened so that it can be seen. The edge is 3 wider than the mark in
    // both cases, 7.5 against 4.5 or 4 against 1, so 1.5 pixels of it show on the outside.
    const double growth = small ? 4.5 : 1;
    view.trace(map.pen(), country);
    strokeAndKeep(map, kMarkEdge, growth + 3);
    strokeAndKeep(map, kMark, growth);
    fill(map, kMark);
}

void drawRing(Canvas& map, const MapLine& around) {
    // The homeland's box is centred on the card, so the ring is too. It passes 20 pixels outside
    // the farthest point, and its radius is at least 32.
    double radius = 12;
    for (const auto [x, y] : around) {
        radius = std::max(radius, std::hypot(x - kCardWidth / 2.0, y - kCardHeight / 2.0));
    }
    cairo_arc(map.pen(), kCardWidth / 2.0, kCardHeight / 2.0, radius + 20, 0, 2 * std::numbers::pi);
    strokeAndKeep(map, kInk, 11);
    strokeAndKeep(map, kRing, 6);
    cairo_new_path(map.pen());
}

}  // namespace

Canvas drawTerritoryMap(const Atlas& atlas, std::string_view code) {
    const CountryShape& country = atlas.country(code);
    const GeoLine homeland = homelandOf(country);
    const MapView view = frameHomeland(atlas, country, homeland);
    double area = 0;
    for (const GeoPolygon& polygon : country.polygons) area += areaOf(polygon);
    // Turns square degrees into pixels. At a span of 14 there are 40 pixels to a degree and 1600
    // to a square degree, so an area of 0.5 covers 800 and counts as small.
    const bool small = area * std::pow(kCardHeight / view.span, 2) < kSmallArea;

    Canvas map(kCardWidth, kCardHeight);
    // With this rule a ring inside another cuts a hole, whichever way the two run.
    cairo_set_fill_rule(map.pen(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(map.pen(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(map.pen(), CAIRO_LINE_CAP_ROUND);
    drawWorld(map, view, atlas);
    drawMark(map, view, country, small);
    if (small) drawRing(map, view.place(homeland));
    return map;
}

}  // namespace bake
