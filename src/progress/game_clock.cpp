/*
 * Turns dates from the network and from the preferences into the clock that the game counts on,
 * and writes that clock back. requestDate starts the fetch, takeDate reads the finished reply and
 * sets the clock, and store writes nothing until that has succeeded. Both the reply and the stored
 * numbers pass through makeDateTime, so an impossible date becomes nothing instead of a wrong
 * moment.
 */
#include "progress/game_clock.h"

#include <algorithm>

#include "content/number_list.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

namespace chrono = std::chrono;

bool isWithin(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

std::optional<DateTime> parseNetworkDate(std::string_view text) {
    std::vector<std::optional<int>> pieces = splitNumbers(text, "/");
    // A short reply is padded with empty pieces and a long one is cut. An empty piece becomes -1,
    // which makeDateTime refuses in each position.
    pieces.resize(5);
    const auto piece = [&](std::size_t index) { return pieces[index].value_or(-1); };
    return makeDateTime(piece(0), piece(1), piece(2), piece(3), piece(4));
}

}  // namespace

std::optional<DateTime> makeDateTime(int day, int month, int year, int hour, int minute) {
    // The ranges come first because chrono's day and month hold only small numbers. Day 31 of
    // month 4 passes here, and date.ok() then refuses it.
    if (!isWithin(day, 1, 31) || !isWithin(month, 1, 12) || !isWithin(year, 1, 9999)) return std::nullopt;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (!date.ok() || !isWithin(hour, 0, 23) || !isWithin(minute, 0, 59)) return std::nullopt;
    return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute);
}

CalendarDay GameClock::today() const {
    // Rounds down, not toward zero, because the zero date lies before 1970, where the count is
    // negative.
    const chrono::year_month_day date(chrono::floor<chrono::days>(currentDate));
    return {static_cast<int>(unsigned{date.day()}), static_cast<int>(unsigned{date.month()}),
            int{date.year()}};
}

WebRequestPtr GameClock::requestDate(World& world) {
    return world.host().http.get(world.host().settings.contentServer + "/content/3DPelvaro/index.php");
}

bool GameClock::takeDate(const WebRequest& reply, World& world) {
    const std::optional<DateTime> date = reply.error.empty() ? parseNetworkDate(reply.body) : std::nullopt;
    if (!date) {
        world.log().warning("No date was fetched: " +
                            (reply.error.empty() ? "the reply is malformed" : reply.error));
        return false;
    }
    // Reached only with a whole date, so a failed fetch leaves the running clock as it was.
    currentDate = *date;
    dated = true;
    return true;
}

void GameClock::store(Preferences& preferences) const {
    if (!dated) return;
    // What is left after the whole days: 13:45:30 is stored as 13 and 45.
    const chrono::hh_mm_ss time(currentDate - chrono::floor<chrono::days>(currentDate));
    const CalendarDay date = today();
    preferences.setInt("minutes", static_cast<int>(time.minutes().count()));
    preferences.setInt("hours", static_cast<int>(time.hours().count()));
    preferences.setInt("year", date.year);
    preferences.setInt("day", date.day);
    preferences.setInt("month", date.month);
}

std::optional<DateTime> GameClock::stored(const Preferences& preferences) {
    return makeDateTime(preferences.getInt("day"), preferences.getInt("month"), preferences.getInt("year"),
                        preferences.getInt("hours"), preferences.getInt("minutes"));
}

}  // namespace pelvaro
