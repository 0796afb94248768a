/*
 * Carries the coin gift from the moment the player leaves to the payment. armGift stores when the
 * gift falls due, collectDueGift compares that with the game clock and books the day, and payGift
 * adds the coins. The state between those calls lives in the preferences, where the due moment "0"
 * means that no gift is waiting. A second key marks a gift that the match has announced.
 */
#include "progress/gift.h"

#include "platform/runtime.h"

namespace pelvaro {
namespace {

// The moment at which the gift falls due is stored as a count of these since the zero date.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::chrono::seconds kGiftDelay = std::chrono::hours(3);
// The notifications below say so in words.
static_assert(kGiftCoins == 50 && kGiftDelay == std::chrono::hours(3));
constexpr std::string_view kDueKey = "GetPast";
constexpr std::string_view kAnnouncedKey = "WaitForIt";
constexpr const char* kNotArmed = "0";

// Dan, Mesec and Godina are day, month and year.
void storeDay(Preferences& preferences, const std::string& prefix, CalendarDay date) {
    preferences.setInt(prefix + "Dan", date.day);
    preferences.setInt(prefix + "Mesec", date.month);
    preferences.setInt(prefix + "Godina", date.year);
}

CalendarDay lastCollected(const Preferences& preferences) {
    return {preferences.getInt("checkExtraCoinsDan"), preferences.getInt("checkExtraCoinsMesec"),
            preferences.getInt("checkExtraCoinsGodina")};
}

// The change from seconds to ticks is exact and fits: the year 9999 is about 3.2e18 ticks, and 64
// bits hold 9.2e18.
Ticks now(const Venue& venue) { return venue.progress.clock.currentDate - kZeroDate; }

// Both keys are reset together, because armGift refuses while either is still set.
void disarm(Preferences& preferences) {
    preferences.setString(kDueKey, kNotArmed);
    preferences.remove(kAnnouncedKey);
}

}  // namespace

void prepareGift(Preferences& preferences) {
    // The day of zeros equals no real day, so it never holds back the first gift.
    if (!preferences.has("checkExtraCoinsDan")) storeDay(preferences, "checkExtraCoins", {});
    if (!preferences.has(kDueKey)) preferences.setString(kDueKey, kNotArmed);
}

void armGift(const Venue& venue) {
    Preferences& preferences = venue.preferences;
    if (!venue.progress.clock.dated) return;
    if (preferences.getString(kDueKey) != kNotArmed || preferences.has(kAnnouncedKey)) return;
    // Keeps a second gift from being armed on the day of the last one.
    if (lastCollected(preferences) == venue.progress.clock.today()) return;

    // Three hours are 10,800 seconds, so 108,000,000,000 ticks are added to the present count.
    preferences.setString(kDueKey, std::to_string((now(venue) + kGiftDelay).count()));
    if (venue.isMatch()) {
        preferences.setInt(kAnnouncedKey, 1);
        HostActivity& activity = venue.world.host().activity;
        activity.tryCall("sendNotification", {"You will get 50 extra coins in 3 hours!", 5, 2});
        activity.tryCall("sendNotification",
                         {"Your 50 extra coins are ready!", static_cast<int>(kGiftDelay.count()), 3});
        venue.progress.bags.saveLists(preferences);
    }
    preferences.save();
}

bool collectDueGift(const Venue& venue) {
    constexpr Ticks kEndOfTime = std::chrono::years(10'000);
    Preferences& preferences = venue.preferences;
    const std::optional<std::int64_t> due = parseInt64(preferences.getString(kDueKey));
    // Text that is no number, a negative count or one past the year 10,000 would never give a
    // sensible due moment, so the gift goes back to not armed. A missing key is written anew
    // without a warning.
    if (!due || *due < 0 || *due > kEndOfTime.count()) {
        if (preferences.has(kDueKey)) venue.world.log().warning("Repaired the stored " + inQuotes(kDueKey));
        disarm(preferences);
        return false;
    }
    // Zero must be ruled out first, or an unarmed gift would count as long overdue. At the exact
    // due moment the gift still waits.
    if (*due == 0 || Ticks(*due) >= now(venue)) return false;

    storeDay(preferences, "LastExtraCoins", venue.progress.clock.today());
    storeDay(preferences, "checkExtraCoins", venue.progress.clock.today());
    disarm(preferences);
    return true;
}

void payGift(const Venue& venue) {
    venue.player.earnCoins(kGiftCoins);
    venue.store({&PlayerInfo::coins});
    venue.showCoins();
    // Comes last, so that it covers the coins as well as the booking that collectDueGift left
    // unsaved.
    venue.preferences.save();
}

}  // namespace pelvaro
