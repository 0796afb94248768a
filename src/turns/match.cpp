/*
 * Builds the state and the scene pieces that one match shares, and offers small operations on them
 * to the rest of the game. Several operations keep a fact and its display in step, such as an
 * item's count and the bag.
 */
#include "turns/match.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime.h"
#include "progress/loading_indicator.h"
#include "turns/camera_script.h"

namespace pelvaro {

// Members are built in the order match.h declares them, whatever the order here. The mascot is
// handed round and advert, so these must stay declared above it. The shop receives the match while
// the members below it are not built yet, so its constructor must not use them.
Match::Match(Script& controller, const ScriptSettings& settings, Progress& progress, RaceState& race)
    : Venue(controller, progress, Kind::Match),
      race(race),
      racers(findRacers(world)),
      card(controller.object()),
      bag(world, settings, player),
      tutorial(world),
      mascot(controller, progress.switches, round, advert),
      shop(*this),
      continueButton(world),
      pauseButton(world),
      rankingColumn(world),
      prizePictures{{Item::Stop, settings.mesh("stop")},    {Item::Turbo, settings.mesh("speed")},
                    {Item::Slow, settings.mesh("slow")},    {Item::Token, settings.mesh("token")},
                    {Item::Remove, settings.mesh("remov")}, {Item::Shortcut, settings.mesh("shortcut")}} {}

CameraScript& Match::camera() const {
    auto* rig = find("par1")->tryGet<CameraScript>();
    if (rig == nullptr) throw std::runtime_error("\"par1\" has no CameraScript");
    return *rig;
}

void Match::restart(const std::string& name, Sequence sequence) const {
    controller.stop(name);
    controller.start(name, std::move(sequence));
}

void Match::countMove(Racer& racer) {
    // Interrupted twice, a racer still takes waitForOthers from 4 to 3 just once. Its hasMoved has
    // to be cleared before it can count in another round.
    if (!std::exchange(racer.hasMoved, true)) --round.waitForOthers;
}

bool Match::isHumanStopped() const { return std::ranges::any_of(opponents, &Opponent::plystop); }

void Match::showHumanStopped() {
    human().showIcon(Effect::Stop);
    animation("Loading").stop();
    showLoading(world);
}

void Match::setBeacons(bool on) const {
    for (const Racer& racer : racers) {
        if (racer.player() != kHuman) racer.setBeacon(on);
    }
}

void Match::playScoreStars() const {
    Animation& stars = animation("Karakter za bodovanje");
    stars.enabled = true;
    stars.play();
}

void Match::addItem(Item item, int count) const {
    // A negative count takes items away, and nothing here stops at 0, so the caller must check the
    // stock. The change precedes the storing and the display, which deal with the new number.
    player.*kindOf(item).count += count;
    store({kindOf(item).count});
    bag.showCount(item);
}

void Match::advance(Achievement tile, int amount) const {
    progress.achievments.advance(tile, amount, preferences);
}

}  // namespace pelvaro
