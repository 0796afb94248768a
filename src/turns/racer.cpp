/*
 * Ties one player's number to the scene objects that show it, and keeps its place on the route.
 * The track names the clip being driven and what is left of a halted move; moveOf and departs turn
 * that into a job for a stepper, and the moving flag tells waiting sequences when it is done.
 * Effects appear in two places: a single icon at the vehicle, and marks beside the name, which can
 * show together.
 */
#include "turns/racer.h"

#include "platform/runtime.h"
#include "turns/vehicle.h"

namespace pelvaro {
namespace {

struct RacerNames {
    const char* carrier;
    const char* marker;
    const char* icon;
    const char* thrower;
};
// Indexed by player number. The human has no thrower, so showThrowing must not be called for
// player 0.
constexpr std::array<RacerNames, kPlayers> kRacerNames{{
    {"Nosi animaciju Putanje", "Plane11", "Ikone zamke", nullptr},
    {"Nosi animaciju Putanje2", "Plane64", "Ikone zamke2", "Plane69"},
    {"Nosi animaciju Putanje3", "Plane65", "Ikone zamke3", "Plane71"},
    {"Nosi animaciju Putanje4", "Plane66", "Ikone zamke4", "Plane70"},
}};

struct EffectLook {
    const char* mark;
    const char* material;
};
// Must stay in the order of Effect, whose value is the index.
constexpr std::array<EffectLook, 3> kEffectLooks{{
    {"slow", "slow ikona"},
    {"stop", "stop ikona"},
    {"speed", "turbo ikona"},
}};

const EffectLook& lookOf(Effect effect) { return kEffectLooks.at(static_cast<std::size_t>(effect)); }

// A trap's mark and the turbo's share the place beside a name. When both show, the turbo steps aside, by a
// little less than its width.
constexpr Vec3 kTurboAside{0.62F, 0, 0};

}  // namespace

Racer::Racer(World& world, int player) : player_(player) {
    const RacerNames& names = kRacerNames.at(player);
    carrier_ = world.find(names.carrier);
    marker_ = world.find(names.marker);
    iconEffect_ = world.find(names.icon);
    if (names.thrower != nullptr) thrower_ = world.find(names.thrower);
    // Taken before setMark can move the mark, so each later shift starts from the original place
    // and shifts do not add up.
    turboMarkAt_ = markOf(Effect::Speed)->localPosition();
}

// Looked up on each call, so a vehicle put in the carrier's first place later is found as well.
ObjectRef Racer::vehicle() const { return carrier_->child(0); }

ObjectRef Racer::model() const { return vehicle()->child(0)->child(0); }

ObjectRef Racer::nameLabel() const {
    return carrier_->world().find("Player" + std::to_string(player_ + 1) + "Name");
}

Trail& Racer::trail() const { return vehicle()->child(0)->trailInChildren(); }

std::string Racer::vehicleType() const {
    const auto* script = vehicle()->tryGet<AuticScript>();
    return script != nullptr ? script->GetCurrentState() : kCar;
}

// Expressed along the main route even from a shortcut, so that racers on different clips can be
// compared.
float Racer::position() const {
    return routePosition(track.whatAnimation,
                         carrier_->animation().state(track.whatAnimation).normalizedTime);
}

int Racer::mainRouteFrame() const {
    return static_cast<int>(carrier_->animation().state(kMainRoute).normalizedTime * kMainRouteFrames);
}

RouteMove Racer::moveOf(float frames) const {
    return {carrier_, track.whatAnimation, frames, track.totalFrames, player_};
}

// Sets moving at once and clears it when the stepper reports back, whatever the bool says. The
// callback keeps this pointer, so the racer must not be moved or destroyed during a move.
AnimationExtensions::OnComplete Racer::departs() {
    moving = true;
    return [this](bool) { moving = false; };
}

void Racer::halt(float framesLeft) {
    // Read while the animation still holds its place, before it is stopped. The moving flag is
    // left alone; the next departs sets it again.
    track.pozTime = mainRouteFrame();
    track.leftToPlay = framesLeft;
    carrier_->animation().stop();
}

// leftToPlay is kept, so the rest of a halted move is driven on the shortcut.
void Racer::enter(const Shortcut& shortcut) {
    track.whatAnimation = shortcut.clip;
    track.totalFrames = shortcut.frames;
}

void Racer::rejoinMainRoute(float framesLeft) {
    // The old clip is read to find the way back in before the new track replaces it. Fields not
    // named here return to their defaults, which ends the shortcut.
    track = {.pozTime = reentryFrame(track.whatAnimation, player_), .leftToPlay = framesLeft};
}

void Racer::playOnModel(std::string_view motion) const {
    Animation& animation = model()->animation();
    // Clip names are the vehicle type followed by the motion. A finish clip that is playing is not
    // interrupted.
    if (!animation.isPlaying(kFinishClip)) animation.play(vehicleType().append(motion));
}

void Racer::showIcon(Effect effect) {
    icon_ = effect;
    Renderer& renderer = iconEffect_->renderer();
    renderer.material = carrier_->world().library().material(lookOf(effect).material);
    renderer.enabled = true;
    iconEffect_->particles().play();
}

void Racer::hideIcon() {
    icon_.reset();
    iconEffect_->particles().stop();
    iconEffect_->renderer().enabled = false;
}

ObjectRef Racer::markOf(Effect effect) const { return marker_->child(lookOf(effect).mark); }

bool Racer::showsMark(Effect effect) const { return markOf(effect)->renderer().enabled; }

void Racer::setMark(Effect effect, bool shown) const {
    markOf(effect)->renderer().enabled = shown;
    // Worked out from the marks themselves after the change, so the turbo moves back only when
    // both slow and stop are gone.
    const bool trapped = showsMark(Effect::Slow) || showsMark(Effect::Stop);
    markOf(Effect::Speed)->setLocalPosition(turboMarkAt_ + (trapped ? kTurboAside : Vec3(0)));
}

void Racer::show(Effect effect) {
    showIcon(effect);
    setMark(effect, true);
}

// The icon goes even if it shows another effect, so callers check first that this one is on.
void Racer::hide(Effect effect) {
    hideIcon();
    setMark(effect, false);
}

void Racer::showThrowing(Effect effect) const {
    for (const EffectLook& look : kEffectLooks) {
        // Comparing addresses works because lookOf returns a reference into this same table.
        // Exactly one of the three pictures ends up visible.
        thrower_->child(look.mark)->renderer().enabled = &look == &lookOf(effect);
    }
    thrower_->animation().play();
}

void Racer::setBeacon(bool on) const {
    ParticleSystem& beacon = model()->child("Pozicija")->particles();
    if (on) {
        beacon.play();
    } else {
        beacon.stop();
    }
}

Racers findRacers(World& world) { return {{{world, 0}, {world, 1}, {world, 2}, {world, 3}}}; }

float GetCurrentPoints(const Racers& racers, int which) {
    // A number outside the field gives -1 instead of the exception that at() would throw.
    return which >= 0 && which < kPlayers ? racers.at(which).position() : -1;
}

}  // namespace pelvaro
