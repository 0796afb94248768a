/*
 * Chooses which part of the globe a country's map shows, and turns coordinates into paths on the
 * card. frameHomeland centres the view on the homeland and widens it step by step, testing each
 * width on a small sketch of the land. The same place and trace methods serve the sketch and the
 * final map, so both see the same outlines. Tracing only adds to cairo's path; stroking, filling
 * and clearing it are left to the caller.
 */
#include "bake/pictures/map_view.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "bake/pictures/card.h"

namespace bake {
namespace {

constexpr double kNarrowestSpan = 13;
constexpr double kWidestSpan = 80;
constexpr double kLargestShare = 0.6;     // of the card's width or height that the country takes
constexpr double kLeastOtherLand = 0.07;  // of the card's area
constexpr double kLeastSea = 0.07;

// Farther out, the projection wraps a shape that holds the antipode around the whole map.
constexpr double kHorizon = 80;

// Fills the countries on a sketch of 100 by 70 pixels and averages its alpha, so a half-covered
// pixel counts as half. The pen is scaled down by 8 because trace works in the card's pixels. All
// countries go into one path with one fill, so pixels on shared borders are not blended twice.
double shareOfCard(std::span<const CountryShape> countries, const MapView& view) {
    constexpr int kShrink = 8;
    Canvas sketch(kCardWidth / kShrink, kCardHeight / kShrink);
    cairo_scale(sketch.pen(), 1.0 / kShrink, 1.0 / kShrink);
    for (const CountryShape& country : countries) view.trace(sketch.pen(), country);
    cairo_fill(sketch.pen());
    const int count = sketch.width() * sketch.height();
    const auto addAlpha = [](double sum, std::uint32_t pixel) { return sum + (pixel >> 24) / 255.0; };
    return std::accumulate(sketch.pixels(), sketch.pixels() + count, 0.0, addAlpha) / count;
}

// People find their way on a map by its coasts.
bool givesBearings(const Atlas& atlas, const CountryShape& country, const MapView& view) {
    const double land = shareOfCard(atlas.countries, view);
    // What is not land counts as sea. With 90% land, of which the country takes 50%, there is 10%
    // sea and 40% other land, so the view will do.
    return 1 - land >= kLeastSea && land - shareOfCard({&country, 1}, view) >= kLeastOtherLand;
}

}  // namespace

// There must be at least one point, as minmax has no result for an empty range.
Box boundsOf(const MapLine& points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &MapPoint::x);
    const auto [low, high] = std::ranges::minmax(points, {}, &MapPoint::y);
    return {left.x, low.y, right.x - left.x, high.y - low.y};
}

// With a span of 14 degrees the scale is 560 / 14 = 40 pixels per degree. A point one degree above
// the middle then lands at y = 280 - 40 = 240; the minus turns the projection's upward y into the
// card's downward one.
MapLine MapView::place(const GeoLine& line) const {
    const double scale = kCardHeight / span;
    MapLine points;
    for (const LonLat lonLat : line) {
        const auto [x, y] = projection(lonLat);
        points.push_back(
            {kCardWidth / 2.0 + (x - middle.x) * scale, kCardHeight / 2.0 - (y - middle.y) * scale});
    }
    return points;
}

void MapView::trace(cairo_t* pen, const GeoLine& line) const {
    constexpr double kMargin = 20;  // for the width of a stroke
    const MapLine points = place(line);
    const Box box = boundsOf(points);
    if (box.x > kCardWidth + kMargin || box.x + box.width < -kMargin) return;
    if (box.y > kCardHeight + kMargin || box.y + box.height < -kMargin) return;
    // Turns the distance from the card's middle back into degrees. At a span of 80, a degree is 7
    // pixels, so the horizon lies 560 pixels out.
    const auto beyondHorizon = [&](MapPoint point) {
        return std::hypot(point.x - kCardWidth / 2.0, point.y - kCardHeight / 2.0) * span / kCardHeight >
               kHorizon;
    };
    // One point within the horizon is enough to keep the whole line.
    if (std::ranges::all_of(points, beyondHorizon)) return;

    // Steps of less than a pixel would cost much and show nothing.
    MapPoint last = points.front();
    cairo_move_to(pen, last.x, last.y);
    for (const MapPoint point : points) {
        // The distance is taken from the last point drawn, not the last one seen, so that many
        // tiny steps add up and are not lost altogether.
        if (std::abs(point.x - last.x) + std::abs(point.y - last.y) < 1.2) continue;
        cairo_line_to(pen, point.x, point.y);
        last = point;
    }
    // The final point may have been skipped above, and the line must still reach its true end.
    cairo_line_to(pen, points.back().x, points.back().y);
}

void MapView::trace(cairo_t* pen, const CountryShape& country) const {
    for (const GeoPolygon& polygon : country.polygons) {
        for (const GeoLine& ring : polygon) trace(pen, ring);
    }
}

MapView frameHomeland(const Atlas& atlas, const CountryShape& country, const GeoLine& homeland) {
    const Azimuthal projection(middleOf(homeland));
    MapLine points(homeland.size());
    std::ranges::transform(homeland, points.begin(), projection);
    const Box box = boundsOf(points);
    // The width is converted to the height that the card's shape gives it. A homeland 14 degrees
    // wide and 5 high needs 14 * 560 / 800 = 9.8, and 9.8 / 0.6 makes a span of about 16.3.
    const double needed = std::max(box.height, box.width * kCardHeight / kCardWidth) / kLargestShare;

    MapView view{
        projection, {box.x + box.width / 2, box.y + box.height / 2}, std::max(needed, kNarrowestSpan)};
    // Ends at the widest span even if the view still lacks sea or other land. A homeland that
    // needs more than that from the start keeps its larger span.
    while (view.span < kWidestSpan && !givesBearings(atlas, country, view)) {
        view.span = std::min(view.span * 1.25, kWidestSpan);
    }
    return view;
}

}  // namespace bake
