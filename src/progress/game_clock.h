#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/host/web.h"

namespace pelvaro {

class Preferences;
class World;

using DateTime = std::chrono::sys_seconds;

inline constexpr DateTime kZeroDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// Nothing if there is no such moment in the years 1 to 9999.
std::optional<DateTime> makeDateTime(int day, int month, int year, int hour, int minute);

struct CalendarDay {
    int day = 0;
    int month = 0;
    int year = 0;

    bool operator==(const CalendarDay&) const = default;
};

// The game never reads the device's clock, which a player could set. It fetches the date, and the energy
// timers count the seconds on from there.
struct GameClock {
    DateTime currentDate = kZeroDate;
    // Until a date is fetched the clock counts from the zero date. Such a clock is neither stored nor
    // measured against the stored one, which would pay energy for centuries away, nor does it arm the gift.
    bool dated = false;
    bool cantFindConnection = false;  // the fetch at launch failed

    CalendarDay today() const;

    static WebRequestPtr requestDate(World& world);
    // Takes the date of a finished request, "day/month/year/hour/minute". Returns whether it held one.
    bool takeDate(const WebRequest& reply, World& world);

    // Writes the saved clock, to the minute, without saving the store; nothing before a date is fetched.
    void store(Preferences& preferences) const;
    // Nothing if what is stored is no date.
    static std::optional<DateTime> stored(const Preferences& preferences);
};

}  // namespace pelvaro
