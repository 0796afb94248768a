/*
 * Lays coloured tiles along every way. A course is cut into sections where the vehicle changes,
 * each section takes the ribbons meant for its vehicle, and each stripe of these is laid either as
 * one solid band or as dashes. Both end in short tiles handed to the landscape, whose corners are
 * looked up by distance on the course so that they follow its bends.
 */
#include "bake/route/ribbon.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// A stripe's layer sets its height, so that overlapping ones stay apart: layer 2 lies at 0.008 + 2
// * 0.005 = 0.018.
constexpr double kLowestLayer = 0.008;
constexpr double kLayerHeight = 0.005;
// Larger tiles would cut the bends and sink into the round Earth.
constexpr double kLongestTile = 0.2;
constexpr double kWidestTile = 0.6;

struct Stripe {
    double aside;
    double width;
    double height;
    double point;  // by how much its middle runs ahead of its edges
    std::string color;
};

class Paver {
public:
    Paver(const Course& course, Landscape& landscape) : course_(course), landscape_(landscape) {}

    void pave(Element element, double from, double to) {
        for (const double aside : numbersOf(element, "aside")) {
            const Stripe stripe{aside, numberOf(element, "width"),
                                kLowestLayer + kLayerHeight * numberOf(element, "layer"),
                                element.attribute("point").as_double(), textOf(element, "color")};
            if (element.attribute("every").empty()) {
                solid(stripe, from, to);
            } else {
                dashed(stripe, from, to, numberOf(element, "dash"), numberOf(element, "every"));
            }
        }
    }

private:
    void dashed(const Stripe& stripe, double from, double to, double dash, double every) {
        // The spacing is stretched or shrunk to fit a whole number of dashes, at least one. A
        // section of 10.3 with every = 1 gets 10 dashes, 1.03 apart, the first centred at 0.515.
        const int count = std::max(1, static_cast<int>(std::lround((to - from) / every)));
        for (int i = 0; i < count; ++i) {
            // Shifting back by half the point centres a pointed dash, whose tip reaches ahead of
            // its edges.
            const double middle = std::lerp(from, to, (i + 0.5) / count) - stripe.point / 2;
            solid(stripe, middle - dash / 2, middle + dash / 2);
        }
    }

    void solid(const Stripe& stripe, double from, double to) {
        // A length of 0.5 gives 3 tiles of about 0.167; a length of 0 gives none.
        const double tiles = std::ceil((to - from) / kLongestTile);
        const bool halved = stripe.width > kWidestTile || stripe.point != 0;
        for (int i = 0; i < tiles; ++i) {
            const double back = std::lerp(from, to, i / tiles);
            const double front = std::lerp(from, to, (i + 1) / tiles);
            tile(stripe, back, front, -1, halved ? 0 : 1);
            if (halved) tile(stripe, back, front, 0, 1);
        }
    }

    // `left` and `right` run from -1 to 1 across the stripe.
    void tile(const Stripe& stripe, double back, double front, double left, double right) {
        const auto corner = [&](double distance, double across) {
            return course_.atDistance(distance + stripe.point * (1 - std::abs(across)))
                .point(stripe.height, stripe.aside + across * stripe.width / 2);
        };
        landscape_.pave({corner(back, left), corner(front, left), corner(front, right), corner(back, right)},
                        stripe.color);
    }

    const Course& course_;
    Landscape& landscape_;
};

void paveCourse(const Course& course, Element looks, Landscape& landscape) {
    std::vector<int> ends = course.changes();
    // With changes at 40 and 90 in a course of 120 frames, the sections are 0 to 40, 40 to 90 and
    // 90 to 120.
    ends.push_back(course.frames());
    int begin = 0;
    for (const int end : ends) {
        for (const Element ribbon : looks.children("ribbon")) {
            if (vehicleOf(ribbon) != course.at(begin).vehicle) continue;
            for (const Element stripe : ribbon.children("stripe")) {
                Paver(course, landscape).pave(stripe, course.at(begin).distance, course.at(end).distance);
            }
        }
        begin = end;
    }
}

}  // namespace

void paveRibbons(const Itinerary& itinerary, Element ribbons, Landscape& landscape) {
    paveCourse(itinerary.main.course, ribbons.child("main"), landscape);
    for (const Way& way : itinerary.shortcuts) paveCourse(way.course, ribbons.child("shortcut"), landscape);
}

}  // namespace bake
