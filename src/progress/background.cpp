/*
 * Handles leaving the game and coming back to it: the first half stores the state, the second
 * measures the time away against the stored clock.
 */
#include "progress/background.h"

#include "platform/runtime.h"
#include "progress/energy_clock.h"
#include "progress/gift.h"
#include "progress/web_wait.h"

namespace pelvaro {
namespace {

void announceFullEnergy(const Venue& venue) {
    const int missing = kFullEnergy - venue.player.energy;
    // With one unit or none missing, no notification is requested.
    if (missing < 2) return;
    const int delay = missing * kSecondsPerEnergy;
    if (venue.isMatch()) venue.world.log().info("launch" + std::to_string(delay));
    venue.world.host().activity.tryCall("sendNotification",
                                        {"Your energy is full. You can Play Now!", delay, 1});
}

}  // namespace

void goToBackground(const Venue& venue) {
    venue.storeEnergyAndClock();
    if (venue.isMatch())
        venue.store({&PlayerInfo::level, &PlayerInfo::expiriance, &PlayerInfo::totalExpiriance});
    // This also saves the preferences, so it follows the stores above.
    venue.progress.achievments.save(venue.preferences);
    armGift(venue);
    announceFullEnergy(venue);
}

// The venue is taken by value because a reference could dangle once the coroutine is suspended.
Sequence catchUpAfterBackground(Venue venue) {
    const WebRequestPtr request = GameClock::requestDate(venue.world);
    co_await untilDone(request);
    if (!venue.progress.clock.takeDate(*request, venue.world)) co_return;

    catchUpEnergy(venue);
    showEnergy(venue);
    venue.preferences.save();
    // The match stops at the first test, so a due gift is not collected there.
    if (!venue.isMatch() && collectDueGift(venue)) {
        venue.find("coins partikli ptica")->particles().emit(500);
        payGift(venue);
    }
}

}  // namespace pelvaro
