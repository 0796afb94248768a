#include <gmock/gmock.h>

#include "desktop/render/batches.h"

namespace pelvaro {
namespace {

// Things come from back to front. Solids may go in any order, and nearest first is cheapest to fill.
TEST(Batches, HandsOverSolidsNearestFirstAndTheRestInTheirOwnOrder) {
    const DrawState solid{.paint = Paint::Lit, .cover = Cover::Solid};
    const DrawState laidOver{.paint = Paint::Picture, .cover = Cover::Blended};
    const Rect area{{-0.5F, -0.5F}, {0.5F, 0.5F}};
    Batches batches;
    batches.add(solid, area, std::vector<std::uint32_t>{0, 1, 2});
    batches.add(laidOver, area, std::vector<std::uint32_t>{3, 4, 5});
    batches.add(solid, area, std::vector<std::uint32_t>{6, 7, 8, 9, 10, 11});
    batches.add(laidOver, area, std::vector<std::uint32_t>{12, 13, 14});
    batches.add(solid, area, std::vector<std::uint32_t>{15, 16, 17});

    std::vector<std::uint32_t> indices{99};
    batches.gatherIndices(indices);
    EXPECT_THAT(indices, testing::ElementsAre(15, 16, 17, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 12, 13, 14));
}

}  // namespace
}  // namespace pelvaro
