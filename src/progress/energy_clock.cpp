/*
 * Gives back energy over time, both while the game runs and for the time away. The menu and match
 * timers share tick(), which moves the game's date on by a second and saves it with the energy.
 * catchUpEnergy() later compares that saved date with a freshly fetched one and pays the
 * difference. The show functions write the result to whichever gauge parts are present.
 */
#include "progress/energy_clock.h"

#include <algorithm>

#include "platform/runtime.h"
#include "progress/profile_panel.h"

namespace pelvaro {
namespace {

// Time away pays at the rate of time in the game, counted in whole minutes.
constexpr int kMinutesPerEnergy = kSecondsPerEnergy / 60;
// Otherwise the division would drop seconds: 90 seconds would count as one minute, and absence
// would pay more than play.
static_assert(kSecondsPerEnergy % 60 == 0);

void gainEnergy(PlayerInfo& player, int units) {
    // Energy above the full mark is cut down first, which also keeps the sum from overflowing.
    player.energy = std::clamp(std::min(player.energy, kFullEnergy) + units, 0, kFullEnergy);
}

// With unlimited energy the match puts its gauge away.
ObjectRef gaugePart(const Venue& venue, std::string_view name) {
    return venue.player.unlimitedEnergy ? venue.world.tryFind(name) : venue.find(name);
}

void showEnergyAs(const Venue& venue, int energy, bool asMax) {
    const std::string count = std::to_string(energy) + "/" + std::to_string(kFullEnergy);
    // The cast avoids an integer division, which would give 0 for anything below full.
    const float fraction = asMax ? 1 : static_cast<float>(energy) / kFullEnergy;
    if (const ObjectRef label = gaugePart(venue, "energyText")) label->text().text = asMax ? "max" : count;
    if (const ObjectRef label = gaugePart(venue, "EnergyLeftText")) label->text().text = count;
    if (const ObjectRef bar = gaugePart(venue, "EnergyBar")) fillBar(*bar, *bar->child(0), fraction);
    if (!venue.isMatch()) return;
    if (const ObjectRef label = venue.world.tryFind("shopEnergyText")) label->text().text = count;
    if (const ObjectRef gauge = gaugePart(venue, "energyHolder")) gauge->setLocalScale({1, fraction, 1});
}

// Each running timer adds its own second to the date, so only one of them should run at a time.
Sequence tick(Venue venue) {
    co_await seconds(1);
    venue.progress.clock.currentDate += std::chrono::seconds(1);
    venue.storeEnergyAndClock();
    venue.preferences.save();
}

}  // namespace

int minutesAway(DateTime saved, DateTime now) {
    constexpr std::int64_t kMinutesOfFullCharge = kFullEnergy * kMinutesPerEnergy;
    // A date before the saved one counts as time away as well. 125 seconds give 2 minutes, and the
    // cap at a full charge is applied before the value is narrowed to int.
    const auto minutes = std::chrono::floor<std::chrono::minutes>(std::chrono::abs(now - saved)).count();
    return static_cast<int>(std::min(minutes, kMinutesOfFullCharge));
}

int energyForAbsence(DateTime saved, DateTime now) { return minutesAway(saved, now) / kMinutesPerEnergy; }

std::string countdownText(int secondsLeft) {
    // 125 becomes "2:05"; the zero is added for a rest below ten.
    const int rest = secondsLeft % 60;
    return std::to_string(secondsLeft / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void catchUpEnergy(const Venue& venue) {
    const GameClock& clock = venue.progress.clock;
    // Returns before anything is stored.
    if (!clock.dated) {
        venue.world.log().info("The time away is paid once a date is fetched");
        return;
    }
    if (const std::optional<DateTime> saved = GameClock::stored(venue.preferences)) {
        const int gain = energyForAbsence(*saved, clock.currentDate);
        venue.world.log().info("Minutes away: " + std::to_string(minutesAway(*saved, clock.currentDate)) +
                               ", energy gained: " + std::to_string(gain));
        gainEnergy(venue.player, gain);
    } else {
        // With no readable date there is nothing to measure from, so no energy is paid and
        // counting starts at the present date.
        venue.world.log().warning("Repaired the saved clock");
        clock.store(venue.preferences);
    }
    venue.store({&PlayerInfo::energy});
}

void showEnergy(const Venue& venue) { showEnergyAs(venue, venue.player.energy, false); }

void showEnergyOrMax(const Venue& venue) {
    showEnergyAs(venue, venue.player.energy, venue.player.unlimitedEnergy);
}

Sequence menuEnergyTimer(Venue venue) {
    if (venue.player.unlimitedEnergy) co_return;
    // Starting from 0, the first unit comes after one second and the following ones every
    // kSecondsPerEnergy. The sequence ends for good once the energy is full.
    for (int energyTimer = 0;; --energyTimer) {
        co_await tick(venue);
        if (venue.player.energy >= kFullEnergy) co_return;
        if (energyTimer > 0) continue;
        if (venue.player.unlimitedEnergy) co_return;
        gainEnergy(venue.player, 1);
        energyTimer = kSecondsPerEnergy;
    }
}

Sequence matchEnergyTimer(Venue venue) {
    int energyTimer = kSecondsPerEnergy;
    while (true) {
        co_await tick(venue);
        const ObjectRef label = gaugePart(venue, "TimerText");
        // Without the label the countdown stands still, but tick() has already moved the clock.
        if (!label) continue;
        // At full energy the countdown is frozen too, and it goes on from the same value once
        // energy is spent.
        if (venue.player.energy >= kFullEnergy) {
            label->text().text = "max";
            continue;
        }
        label->animation().play();
        // Reached one tick after "0:01" was shown; the label then starts again from the full time,
        // so "0:00" does not appear.
        if (energyTimer <= 0) {
            if (!venue.player.unlimitedEnergy) {
                gainEnergy(venue.player, 1);
                venue.find("Munjice+")->particles().play();
            }
            showEnergy(venue);
            energyTimer = kSecondsPerEnergy;
        }
        label->text().text = countdownText(energyTimer--);
    }
}

}  // namespace pelvaro
