/*
 * Places signposts, gateways, fixtures, sights and scattered things in the landscape. Each placing
 * leaves a round plot behind, and the scattered things, which come last, are drawn at random and
 * kept only where they touch no plot and no ribbon and have the right ground. The order therefore
 * matters: anything stood after them could overlap them, as only scattering looks at the plots.
 */
#include "bake/route/scenery.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <random>

namespace bake {
namespace {

constexpr double kHalfRibbon = 0.56;
constexpr double kSightRoom = 0.36;  // the radius that scattered things leave free around a sight
constexpr double kSignAside = 0.95;
constexpr double kSignBefore = 0.45;
constexpr int kSignLooksAhead = 30;  // frames
constexpr int kTriesForEach = 30;
constexpr std::array<LonLat, 5> kOffing{{{0, 0}, {-3, 0}, {3, 0}, {0, -3}, {0, 3}}};

class Planter {
public:
    Planter(const Itinerary& itinerary, const Land& land, Landscape& landscape)
        : itinerary_(itinerary), land_(land), landscape_(landscape) {}

    // It stands a little before the junction, on the shortcut's side, and points along that.
    void signpost(const Way& shortcut) {
        const Station& junction = itinerary_.main.course.at(shortcut.junction);
        // The direction is taken towards a station 30 frames along the shortcut; a shortcut with
        // fewer frames makes at() throw.
        const Vector way = shortcut.course.at(kSignLooksAhead).up - junction.up;
        const double side = glm::dot(way, glm::cross(junction.up, junction.forward));
        const Station beside = itinerary_.main.course.atDistance(junction.distance - kSignBefore);
        const Vector up = glm::normalize(beside.point(0, std::copysign(kSignAside, side)));
        put("signpost", up, 0, 1, kSightRoom);
        // The arrow shares the post's place and plot, so it goes straight to the landscape and not
        // through put.
        landscape_.stand("signpost arrow", up, bearingOf(junction.up, way), 1);
    }

    void gateways(const Course& course) {
        for (const int frame : course.changes()) {
            put("gateway", course.at(frame).up, course.at(frame).bearing(), 1, 2 * kSightRoom);
        }
    }

    // What spans the ribbon turns with it; what stands beside it faces the camera in the south.
    void fixture(const Fixture& fixture) {
        const Station& station = itinerary_.main.course.at(fixture.frame);
        const double bearing = fixture.aside == 0 ? station.bearing() : 0;
        put(fixture.mesh, glm::normalize(station.point(0, fixture.aside)), bearing, 1, 2 * kSightRoom);
    }

    void sight(Element element) {
        const Vector up = placeOf(element, "at");
        const std::string mesh = textOf(element, "mesh");
        for (const Way* way : itinerary_.ways()) {
            if (const auto frame = frameNear(way->course, up, 0.1))
                way->course.fail(*frame, "runs into " + mesh);
        }
        put(mesh, up, element.attribute("turn").as_double(), element.attribute("scale").as_double(1),
            kSightRoom);
    }

    // Each has its own chances, so that a change to one leaves the others as they are.
    void scatter(Element element) {
        const Vector from = placeOf(element, "from");
        const Vector to = placeOf(element, "to");
        const double spread = glm::radians(numberOf(element, "spread"));
        const double size = numberOf(element, "size");
        const bool atSea = element.attribute("atSea").as_bool();
        const double turn = element.attribute("turn").as_double(180);
        // The text of from is the seed, so editing it reshuffles the whole group, and two groups
        // with the same text get the same random numbers.
        const std::string seed = textOf(element, "from");
        std::seed_seq seeds(seed.begin(), seed.end());
        std::mt19937 random(seeds);
        // The C++ standard fixes the engine's numbers but not those of
        // std::uniform_real_distribution, so scaling them by hand keeps the draws the same across
        // standard libraries.
        const auto draw = [&random](double low, double high) {
            return std::lerp(low, high, static_cast<double>(random()) / std::mt19937::max());
        };

        int left = static_cast<int>(numberOf(element, "count"));
        // With a count of 10 there are 300 tries; if they run out, fewer things stand there and
        // nothing is reported.
        for (int tries = left * kTriesForEach; left > 0 && tries > 0; --tries) {
            const Vector middle = glm::normalize(glm::mix(from, to, draw(0, 1)));
            // Braces evaluate the three draws from left to right, which keeps the result
            // repeatable; function arguments have no such order.
            const Vector up = glm::normalize(middle + spread * Vector{draw(-1, 1), draw(-1, 1), draw(-1, 1)});
            const double scale = size * draw(0.8, 1.2);
            // The room asked for is larger than the plot left behind: two things of scale 1 end up
            // at least 0.3 + 0.4 = 0.7 apart. The draws for place and scale are used up even when
            // a try fails.
            if (!hasRoom(up, scale * 0.4) || !hasGround(up, atSea)) continue;
            put(textOf(element, "mesh"), up, draw(-turn, turn), scale, scale * 0.3);
            --left;
        }
    }

private:
    struct Plot {
        Vector up;
        double radius;
    };

    static std::optional<int> frameNear(const Course& course, Vector up, double radius) {
        // Compares cosines: a distance on the ground divided by the Earth's radius is an angle,
        // and a larger dot product of unit vectors means a smaller angle. Altitude plays no part,
        // so the ground below a flight is kept free too.
        const double nearest = std::cos((kHalfRibbon + radius) / kEarthRadius);
        for (int frame = 0; frame <= course.frames(); ++frame) {
            if (glm::dot(course.at(frame).up, up) > nearest) return frame;
        }
        return std::nullopt;
    }

    bool hasRoom(Vector up, double radius) const {
        const auto isOnPlot = [&](const Plot& plot) {
            return groundDistance(plot.up, up) < plot.radius + radius;
        };
        const auto isOnWay = [&](const Way* way) { return frameNear(way->course, up, radius).has_value(); };
        return std::ranges::none_of(plots_, isOnPlot) && std::ranges::none_of(itinerary_.ways(), isOnWay);
    }

    // What floats keeps well away from the shore.
    bool hasGround(Vector up, bool atSea) const {
        if (!atSea) return land_.isBelow(up);
        const LonLat place = placeBelow(up);
        // At latitude 40 and longitude -30 this also tests longitudes -33 and -27 and latitudes 37
        // and 43, and land at one of them is enough to refuse.
        return std::ranges::none_of(kOffing, [&](LonLat off) {
            return land_.isBelow(upAt({place.lon + off.lon, place.lat + off.lat}));
        });
    }

    void put(const std::string& mesh, Vector up, double bearing, double scale, double radius) {
        landscape_.stand(mesh, up, bearing, scale);
        plots_.push_back({up, radius});
    }

    const Itinerary& itinerary_;
    const Land& land_;
    Landscape& landscape_;
    std::vector<Plot> plots_;
};

}  // namespace

void plantScenery(const Itinerary& itinerary, Element scenery, const Land& land, Landscape& landscape) {
    Planter planter(itinerary, land, landscape);
    for (const Way& shortcut : itinerary.shortcuts) planter.signpost(shortcut);
    for (const Way* way : itinerary.ways()) planter.gateways(way->course);
    for (const Fixture& fixture : itinerary.fixtures) planter.fixture(fixture);
    for (const Element element : scenery.children("sight")) planter.sight(element);
    for (const Element element : scenery.children("scatter")) planter.scatter(element);
}

}  // namespace bake
