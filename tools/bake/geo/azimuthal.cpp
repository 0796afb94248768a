/*
 * Does the geometry on the sphere that a map centred on one country needs. Azimuthal projects
 * places about a centre, and middleOf finds a middle that can serve as one. homelandOf ranks the
 * pieces of a country by areaOf, then gathers those that isWithinHop links to the largest.
 */
#include "bake/geo/azimuthal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kRadians = std::numbers::pi / 180;
// Wide enough for the sea between the halves of Malaysia, in degrees.
constexpr double kLongestHop = 5.5;
constexpr double kLargestIslet = 0.08;

bool isWithinHop(const GeoLine& from, const GeoLine& to) {
    return std::ranges::any_of(from, [&](LonLat a) {
        // A degree of longitude shrinks towards the poles: at 60 degrees north it is half as long
        // as one of latitude.
        const double shrink = std::cos(a.lat * kRadians);
        return std::ranges::any_of(to, [&](LonLat b) {
            return std::abs(a.lat - b.lat) < kLongestHop &&
                   std::hypot(std::remainder(a.lon - b.lon, 360) * shrink, a.lat - b.lat) < kLongestHop;
        });
    });
}

}  // namespace

Azimuthal::Azimuthal(LonLat centre)
    : lon_(centre.lon), sinLat_(std::sin(centre.lat * kRadians)), cosLat_(std::cos(centre.lat * kRadians)) {}

MapPoint Azimuthal::operator()(LonLat place) const {
    const double lon = (place.lon - lon_) * kRadians;
    const double lat = place.lat * kRadians;
    const double ahead = std::cos(lat) * std::cos(lon);
    // This is 1 plus the cosine of the angle from the centre. At the centre it is 2, so the
    // stretch is 1 / kRadians and the result comes out in degrees.
    const double nearness = 1 + sinLat_ * std::sin(lat) + cosLat_ * ahead;  // 0 at the antipode
    const double stretch = std::sqrt(2 / std::max(nearness, 1e-9)) / kRadians;
    return {stretch * std::cos(lat) * std::sin(lon), stretch * (cosLat_ * std::sin(lat) - sinLat_ * ahead)};
}

// Adds up unit vectors and takes the direction of the sum, so its length does not matter.
// Longitudes 179 and -179 give 180, where a plain mean would give 0.
LonLat middleOf(const GeoLine& places) {
    double x = 0;
    double y = 0;
    double z = 0;
    for (const auto [lon, lat] : places) {
        x += std::cos(lat * kRadians) * std::cos(lon * kRadians);
        y += std::cos(lat * kRadians) * std::sin(lon * kRadians);
        z += std::sin(lat * kRadians);
    }
    return {std::atan2(y, x) / kRadians, std::atan2(z, std::hypot(x, y)) / kRadians};
}

double areaOf(const GeoPolygon& polygon) {
    const GeoLine& outline = polygon.front();
    double area = 0;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        // The signed area between this edge and the equator. Round a closed outline, what lies
        // outside cancels out, and the sign left over tells only the direction of the walk.
        area += (outline[i].lon - outline[i - 1].lon) *
                std::sin((outline[i].lat + outline[i - 1].lat) / 2 * kRadians);
    }
    return std::abs(area) / kRadians;
}

GeoLine homelandOf(const CountryShape& country) {
    std::vector<GeoPolygon> pieces = country.polygons;
    std::ranges::stable_sort(pieces, std::greater{}, areaOf);
    const bool islets = areaOf(pieces.front()) < kLargestIslet;

    GeoLine homeland;
    for (auto next = pieces.begin(); next != pieces.end();) {
        homeland.insert(homeland.end(), next->front().begin(), next->front().end());
        pieces.erase(next);
        // The search starts afresh after each piece, because one that was too far off before may
        // be near the piece just added. It also renews the iterator that erase made invalid.
        next = std::ranges::find_if(
            pieces, [&](const GeoPolygon& piece) { return islets || isWithinHop(piece.front(), homeland); });
    }
    return homeland;
}

}  // namespace bake
