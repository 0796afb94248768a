// Every screen and panel can be reached as a player would, in every language, and what the texts' boxes can
// tell of it is right: nothing is cut by the screen's edge, too small to read, or on top of another text.
#include <gmock/gmock.h>

#include "content/language.h"
#include "support/folders.h"
#include "tour/tour.h"

namespace pelvaro {
namespace {

using testing::IsEmpty;

class TourOfTheGame : public testing::TestWithParam<std::string_view> {};

TEST_P(TourOfTheGame, ReachesEveryScreenAndFindsNoTextAmiss) {
    const ScratchFolder pictures;
    Driver driver({.assets = bakedAssets(), .shotSize = {480, 270}});
    Tour tour(driver, pictures.path());
    tour.chooseLanguage(GetParam());
    tour.menu();
    tour.firstMatch();
    tour.lostMatch();
    tour.moreMatches();
    tour.relaunch();

    EXPECT_THAT(tour.missed(), IsEmpty());
    EXPECT_THAT(tour.notes(), IsEmpty());
    EXPECT_THAT(driver.faults(), IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(pictures.path() / "slot-machine-prize.png"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TourOfTheGame, testing::ValuesIn(kLanguageCodes),
                         [](const auto& language) { return std::string(language.param.substr(1)); });

}  // namespace
}  // namespace pelvaro
