/*
 * Checks what passing time brings: energy for an absence or while a timer runs, the daily gift,
 * and the request for a rating. Most tests set the player's energy or a stored value, go to the
 * background, and come back with a date given as the reply to a web request. What is paid depends
 * on the gap between the saved clock and that date, so the order of leaving and returning matters.
 * Bad replies and damaged stored values are tried as well, and must neither pay nor block later
 * payments.
 */
#include <algorithm>

#include "platform/base/strings.h"
#include "progress/background.h"
#include "progress/energy_clock.h"
#include "progress/gift.h"
#include "progress/rate_count.h"
#include "venue_fixture.h"

namespace pelvaro {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Time : public VenueTest {
protected:
    Time() { prepareGift(preferences); }

    // The routine is started first so that its request is there to be answered; the step then lets
    // it go on with the reply.
    void returnAt(const Venue& venue, const std::string& reply) {
        controller().start(catchUpAfterBackground(venue));
        http.answerLast(reply);
        step();
    }
};

TEST_F(Time, AbsenceGivesHalfAUnitAMinuteEitherWay) {
    const DateTime saved = progress.clock.currentDate;
    // Half of 37 whole minutes is 18.5, rounded down to 18. A clock set back counts by the size of
    // the gap, so 40 minutes give 20, and three hours would give 90 but stop at the full 25.
    EXPECT_EQ(energyForAbsence(saved, saved + 37min + 59s), 18);
    EXPECT_EQ(energyForAbsence(saved, saved - 40min), 20);
    EXPECT_EQ(energyForAbsence(saved, saved + 3h), 25);
    EXPECT_EQ(energyForAbsence(saved, kZeroDate), 25);
}

TEST_F(Time, AReturnCatchesUpOnlyWithASoundDate) {
    player.energy = 2;
    goToBackground(match());
    // Among these are a date without minutes, a 31st of February, an hour 24 and a month 259,
    // which would pass for March if cut down to eight bits.
    for (const char* reply :
         {"", "<html>", "5/3/2024/17", "31/2/2024/10/0", "5/3/2024/24/0", "5/259/2024/1/0"}) {
        returnAt(match(), reply);
        EXPECT_EQ(player.energy, 2) << reply;
    }
    // The refused replies left the saved clock alone, so twenty minutes still count from 10:00: 2
    // + 10 = 12, and the bar stands at 12/25 = 0.48. Fields after the minutes are ignored.
    returnAt(match(), "5/3/2024/10/20/ignored");
    EXPECT_EQ(preferences.getInt("energy"), 12);
    EXPECT_EQ(text("EnergyLeftText"), "12/25");
    EXPECT_FLOAT_EQ(world().find("energyHolder")->localScale().y, 0.48F);
}

TEST_F(Time, ADamagedSavedClockIsRepairedAndPaysNothing) {
    player.energy = 2;
    // No date has a month 13, so there is no absence to measure; the current clock is saved in its
    // place.
    preferences.setInt("month", 13);
    catchUpEnergy(menu());
    EXPECT_EQ(player.energy, 2);
    EXPECT_EQ(GameClock::stored(preferences), progress.clock.currentDate);
}

// A launch whose fetch failed counts from the zero date, centuries before the saved clock.
TEST_F(Time, AClockWithoutADateNeitherPaysNorOverwritesTheSavedOneNorArmsTheGift) {
    progress.clock.store(preferences);
    const std::optional<DateTime> saved = GameClock::stored(preferences);
    progress.clock = GameClock{};
    player.energy = 3;
    catchUpEnergy(menu());
    goToBackground(match());
    EXPECT_EQ(player.energy, 3);
    EXPECT_EQ(GameClock::stored(preferences), saved);
    EXPECT_EQ(preferences.getString("GetPast"), "0");

    // Counted from the saved clock: 3 + 10 units. Had the zero date been stored over it, the gap
    // of centuries would have filled the energy to 25.
    returnAt(match(), "5/3/2024/10/20");
    EXPECT_EQ(player.energy, 13) << "twenty minutes away, once the date is known";
}

TEST_F(Time, TheMenuGivesAUnitAtOnceAndStopsItsClockWhenFull) {
    const DateTime start = progress.clock.currentDate;
    player.energy = 23;
    controller().start(menuEnergyTimer(menu()));
    stepSeconds(120.5F);
    // The first unit came at the start, and the second is not due yet.
    EXPECT_EQ(player.energy, 24);
    stepSeconds(10);
    EXPECT_EQ(preferences.getInt("energy"), 25);
    // Of the 130.5 seconds stepped, the clock took only 122, for it stopped once the energy was
    // full.
    EXPECT_EQ(progress.clock.currentDate - start, 122s);
}

TEST_F(Time, TheMatchCountsDownAndFreezesWhileFull) {
    player.energy = 24;
    controller().start(matchEnergyTimer(match()));
    stepSeconds(120.5F);
    EXPECT_EQ(text("TimerText"), "0:01");
    stepSeconds(1);
    EXPECT_EQ(text("TimerText"), "2:00");
    EXPECT_EQ(text("energyText"), "25/25");
    stepSeconds(9);
    EXPECT_EQ(text("TimerText"), "max");
    // Spending a unit lets the frozen countdown go on from a full two minutes.
    player.energy = 24;
    stepSeconds(1);
    EXPECT_EQ(text("TimerText"), "1:59");
}

TEST_F(Time, OnlyTheMatchAnnouncesTheGiftAndOnlyOnce) {
    player.energy = 23;
    goToBackground(match());
    // The 240 seconds are the two missing units at 120 each, and 10800 are the gift's three hours.
    EXPECT_THAT(activity.calls, ElementsAre(ElementsAre("sendNotification", testing::_, "5", "2"),
                                            ElementsAre("sendNotification", testing::_, "10800", "3"),
                                            ElementsAre("sendNotification", testing::_, "240", "1")));
    EXPECT_EQ(preferences.getString("GetPast"), "638452404000000000");
    EXPECT_TRUE(preferences.has("arList"));

    player.energy = 24;
    goToBackground(match());
    EXPECT_EQ(activity.calls.size(), 3U);
    returnAt(match(), "6/3/2024/10/0");
    EXPECT_EQ(player.coins, 1000) << "the match never pays";
}

TEST_F(Time, TheMenuPaysTheGiftAfterThreeHoursOnceADay) {
    // The gift must be paid even when the notifications cannot be sent.
    activity.failing = true;
    player.energy = 0;
    // Left at 10:00, the gift is not yet paid at exactly three hours but is a minute later, with
    // 50 coins. Leaving again on the day it was paid arms nothing, so the ten hours until 9:00
    // bring none. Leaving at 9:00 on the new day arms it, and 12:01 pays.
    const std::vector<std::pair<std::string, int>> returns{{"5/3/2024/13/0", 1000},
                                                           {"5/3/2024/13/1", 1050},
                                                           {"5/3/2024/23/0", 1050},
                                                           {"6/3/2024/9/0", 1050},
                                                           {"6/3/2024/12/1", 1100}};
    for (const auto& [date, coins] : returns) {
        goToBackground(menu());
        returnAt(menu(), date);
        EXPECT_EQ(preferences.getInt("coins"), coins) << date;
    }

    // Only 10 coins fit below the ceiling, so the gift of 50 is cut short. The first date starts a
    // new day and the second collects.
    player.coins = kMostOfACount - 10;
    for (const char* date : {"7/3/2024/9/0", "7/3/2024/12/1"}) {
        goToBackground(menu());
        returnAt(menu(), date);
    }
    EXPECT_EQ(preferences.getInt("coins"), kMostOfACount) << "the gift stops at the ceiling of counts";
}

TEST_F(Time, ADamagedGiftIsDisarmedSoThatItCanBeArmedAgain) {
    // A word, a negative number, and the largest 64-bit number, which can be read but is no usable
    // date.
    for (const char* stored : {"soon", "-5", "9223372036854775807"}) {
        preferences.setString("GetPast", stored);
        preferences.setInt("WaitForIt", 1);
        EXPECT_FALSE(collectDueGift(menu()));
        EXPECT_EQ(preferences.getString("GetPast"), "0");
        EXPECT_FALSE(preferences.has("WaitForIt"));
    }
}

TEST_F(Time, TheFifthCountAsksForARatingUntilOneIsGiven) {
    prepareRateCount(preferences);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(countAndAskForRating(world(), player));
    EXPECT_TRUE(countAndAskForRating(world(), player));
    EXPECT_EQ(preferences.getInt("rateNum"), 0);
    const auto warnedOfTheCount = [&] {
        return std::ranges::any_of(logLines,
                                   [](const std::string& line) { return contains(line, "rateNum"); });
    };
    EXPECT_FALSE(warnedOfTheCount()) << "the first run's own text is no damage";

    player.removeAdds = true;
    // These calls count without asking, even past the fifth. Once the game is rated, the two calls
    // below no longer count, so the number stays 6.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(countAndAskForRating(world(), player));
    player.removeAdds = false;
    rateTheGame(world());
    countForRating(world());
    EXPECT_FALSE(countAndAskForRating(world(), player));
    EXPECT_EQ(preferences.getInt("rateNum"), 6);

    preferences.remove("rate");
    // Text where a number belongs is logged and taken as 0, so the next count gives 1 and not 3.
    // The rating is removed first, since a rated game would not count at all.
    preferences.setString("rateNum", "2");
    countForRating(world());
    EXPECT_TRUE(warnedOfTheCount());
    EXPECT_EQ(preferences.getInt("rateNum"), 1);
}

}  // namespace
}  // namespace pelvaro
