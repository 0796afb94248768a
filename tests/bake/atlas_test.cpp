/*
 * Checks the country outlines read from the npm packages, and the territory maps drawn from them.
 * The tests read real data, so the packages must be installed in the folder beside the baked
 * assets.
 */
#include "bake/geo/atlas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bake/geo/azimuthal.h"
#include "bake/geo/members.h"
#include "bake/pictures/territory_map.h"
#include "support/folders.h"

namespace bake {
namespace {

Path packages() { return pelvaro::bakedAssets().parent_path() / "npm/node_modules"; }

TEST(Atlas, HasEveryMemberWithClosedOutlinesThatNeverJump) {
    const Atlas atlas = readAtlas(packages());
    const std::vector<std::string> members = readUnMembers(packages());
    EXPECT_EQ(members.size(), 193U);
    for (const std::string& member : members) {
        for (const GeoPolygon& polygon : atlas.country(member).polygons) {
            const GeoLine& outline = polygon.front();
            // A closed outline ends where it began. ASSERT stops at the first bad country instead
            // of reporting each of its points.
            ASSERT_NEAR(outline.front().lon, outline.back().lon, 1e-6) << member;
            for (std::size_t i = 1; i < outline.size(); ++i) {
                // In degrees: an outline that wrapped from 179 to -179 would jump by 358 here.
                ASSERT_LT(std::abs(outline[i].lon - outline[i - 1].lon), 20) << member;
            }
        }
    }
    EXPECT_THROW(atlas.country("zz"), std::runtime_error);
}

TEST(Atlas, FindsTheHomelandOfAwkwardCountries) {
    const Atlas atlas = readAtlas(packages());
    const std::pair<const char*, LonLat> cases[] = {
        {"au", {135, -24}},  // shares its numeric id with a reef
        {"fj", {179, -17}},  // lies on the antimeridian
        {"fr", {3, 46}},     // reaches to South America and the Indian Ocean
        {"my", {110, 4}},    // is two halves with sea between
    };
    for (const auto& [code, expected] : cases) {
        // The projection is centred on the expected place, so the projected middle is itself the
        // miss, and its length the distance.
        const MapPoint miss = Azimuthal(expected)(middleOf(homelandOf(atlas.country(code))));
        EXPECT_LT(std::hypot(miss.x, miss.y), 4) << code;
    }
}

TEST(TerritoryMap, ShowsAnEnclaveAndAnIslandSmallerThanAPixel) {
    const Atlas atlas = readAtlas(packages());
    const auto isMarkedInTheMiddle = [](const Canvas& map) {
        // Half the rows times the width, plus half a row, is the index of the middle pixel.
        return map.pixels()[map.height() / 2 * map.width() + map.width() / 2] == 0xFFE8553F;
    };
    EXPECT_TRUE(isMarkedInTheMiddle(drawTerritoryMap(atlas, "ls")));
    EXPECT_TRUE(isMarkedInTheMiddle(drawTerritoryMap(atlas, "nr")));
}

}  // namespace
}  // namespace bake
