/*
 * Checks how routes are read, against a single island in open sea. A helper wraps the given
 * fragments in a route from 175 east to 155 west, 30 degrees in 300 frames, and passes it to
 * readItinerary. The tests then look at the stops, or at the message of the error thrown.
 */
#include <gmock/gmock.h>

#include "bake/route/itinerary.h"

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// One island, from 170 east across the antimeridian to 170 west.
Land island() {
    // Longitudes run on past 180 instead of wrapping to -170, and the first corner is repeated to
    // close the ring.
    const GeoLine outline{{170, -10}, {190, -10}, {190, 10}, {170, 10}, {170, -10}};
    return Land(Atlas{.countries = {{"", {{outline}}}}});
}

// Eastward along the equator, ten frames to a degree.
Itinerary read(const std::string& first, const std::string& middle, const std::string& shortcut = "") {
    pugi::xml_document document;
    document.load_string(("<route><main clip='main'><point at='0 175' frame='0' by='" + first + "'/>" +
                          middle + "<point at='0 -155' frame='300'/></main>" + shortcut + "</route>")
                             .c_str());
    return readItinerary(document.document_element(), island());
}

TEST(Route, BoardsTheBoatAtTheShoreWhicheverSideItsWaypointLies) {
    // 188 degrees is still on the island and 192 is at sea, yet both boats must be boarded at the
    // shore: (190 - 175) * 10 = frame 150.
    for (const std::string place : {"0 -172", "0 -168"}) {
        const Itinerary itinerary = read("car", "<point at='" + place + "' by='boat'/>");
        ASSERT_EQ(itinerary.main.stops.size(), 1U);
        EXPECT_EQ(itinerary.main.stops[0].name, "Brodic");
        EXPECT_NEAR(itinerary.main.stops[0].frame, 150, 1);
    }
}

TEST(Route, RefusesWhatCannotBeRaced) {
    const std::string takeOff = "<point at='0 -175' by='plane'/>";
    // From 20 to 140 spans the take-off at 185 degrees, which is frame 100, and the region stop at
    // frame 90.
    const std::string shortcut = "<shortcut clip='cut' frames='30' from='20' to='140'/>";
    const std::array<std::string, 4> cases[] = {
        {"train", "", "", "drives on water"},
        {"boat", "", "", "sails on land"},
        {"car", "<point at='0 178' by='boat'/>", "", "has no shore"},
        {"car", takeOff, shortcut, "wrong vehicle"},
        {"plane", "<stop frame='90' kind='region' name='east'/>", shortcut, "wrong region"},
        {"plane", "<point at='0 180' frame='400'/>", "", "earlier frame"},
        {"plane", "<point at='north'/>", "", "must be numbers"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { read(each[0], each[1], each[2]); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(each[3])));
    }
}

}  // namespace
}  // namespace bake
