/*
 * Carries a gift from falling due to being paid, with a stored key that marks a waiting box. The
 * check on opening sets that key, and the tap on the box clears it and pays.
 */
#include "menu/gift_box.h"

#include "platform/runtime.h"
#include "progress/energy_clock.h"
#include "progress/gift.h"

namespace pelvaro {
namespace {

constexpr std::string_view kBoxWaits = "claim";
constexpr std::string_view kClockIsSaved = "DateAndTime";
constexpr double kBoxDelay = 4;

void showWaitingBox(const Venue& venue) {
    if (!venue.preferences.has(kBoxWaits)) return;
    venue.find("Claimholder")->collider().enabled = true;
    venue.animation("Claimholder").playForwards("claim");
    venue.animation("poklon1").play();
}

}  // namespace

void CheckForGiftsAndEnergy(const Venue& venue) {
    showWaitingBox(venue);
    if (venue.preferences.has(kClockIsSaved)) {
        if (collectDueGift(venue)) {
            // Stored now, so that the gift is not lost if the player leaves before the box comes.
            venue.preferences.setInt(kBoxWaits, 1);
            // The venue is captured by copy because the call outlives this function. When it runs,
            // showWaitingBox looks at the key again.
            venue.controller.callAfter(kBoxDelay, "ptica", [venue] { showWaitingBox(venue); });
        }
        catchUpEnergy(venue);
    }
    // The time is stored after the gift and energy checks, and just when the clock has a date, so
    // an undated visit leaves the earlier record alone.
    if (venue.progress.clock.dated) {
        venue.progress.clock.store(venue.preferences);
        venue.preferences.setInt(kClockIsSaved, 1);
    }
    venue.preferences.save();
}

void openGiftBox(const Venue& venue) {
    if (!venue.preferences.has(kBoxWaits)) return;
    // The key goes before the payment, so a second tap finds none and pays nothing.
    venue.preferences.remove(kBoxWaits);
    venue.find("Claimholder")->collider().enabled = false;
    venue.animation("Claimholder").playBackwards("claim");
    venue.animation("poklon1").play("Poklon izabran");
    payGift(venue);
}

}  // namespace pelvaro
