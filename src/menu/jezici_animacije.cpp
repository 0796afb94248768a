/*
 * Launches the game, then turns presses, drags and releases into movements of the flag ring. Each
 * frame handles the input first and the ring's momentum after it: a drag or an arrow marks the
 * ring as moved, and once it rests it snaps to the nearest flag, which becomes the chosen
 * language. Tapping play stores the language in front and sets startedStop_, which ends this
 * handling for good while the planet's closing sequence runs.
 */
#include "menu/jezici_animacije.h"

#include <cmath>

#include "menu/launch.h"
#include "menu/planet.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr std::string_view kPlayButton = "Dugme veliko play";
constexpr float kLongPressSeconds = 0.7F;
constexpr float kRepeatFrames = 3;
constexpr float kRestingForce = 0.4F;
constexpr float kDamping = 0.92F;

}  // namespace

JeziciAnimacije::JeziciAnimacije(Object& object, const ScriptSettings& settings, Progress& progress,
                                 InputShim& input)
    : Script(object),
      progress_(progress),
      input_(input),
      soundsHolder_(settings.text("soundsHolder", "SoundsHolder")) {}

void JeziciAnimacije::onCreate() { launch(*this, progress_, soundsHolder_); }

void JeziciAnimacije::onStart() {
    world().keepAcrossScenes(*world().find("PLANETA"));
    const Preferences& preferences = world().preferences();
    if (preferences.has(kLanguageKey)) progress_.language.choose(preferences.getString(kLanguageKey));
    ring_.arrange(progress_.language.izabraniJezik());
}

void JeziciAnimacije::onFrame() {
    if (startedStop_) return;
    spinPlanet(*world().find("Intro"));
    if (input_.GetMouseButtonDown(0)) press();
    // Holding counts only while the pointer is still over what was pressed, so a drag that leaves
    // the scroll zone adds no more force.
    if (input_.GetMouseButton(0) && input_.RaycastFunct(world()) == clickedOn_) hold();
    if (input_.GetMouseButtonUp(0)) release();
    // Play stores the language in front. A snap in the same frame would choose another one than it stored.
    if (!startedStop_) glideOrSnap();
}

void JeziciAnimacije::press() {
    holdingScrool_ = world().time();
    clickedOn_ = input_.RaycastFunct(world());
    if (clickedOn_ == kPlayButton) playSound("clickSound");
    if (const ObjectRef pressed = input_.pick(world())) feedback_.press(*pressed);
    scrollZone_ = clickedOn_ == "ScrollZone";
    startX_ = input_.mousePosition.x;
}

void JeziciAnimacije::hold() {
    if (clickedOn_ == "deleteall") world().preferences().removeAll();
    if (scrollZone_) {
        // Each frame adds just its own movement, as startX_ moves along. Dividing by the pixels in
        // a unit makes a drag count the same on screens of different resolution.
        force_ += (startX_ - input_.mousePosition.x) / pixelsPerUnit(world());
        startX_ = input_.mousePosition.x;
    }
    if (isLongPress() && arrowDirection() != 0) {
        lineUp_ = true;
        // This repeats on each frame of the hold, three clip frames at a time, on top of any turn
        // still running.
        ring_.turn(arrowDirection() * kRepeatFrames);
    }
}

void JeziciAnimacije::release() {
    scrollZone_ = false;
    feedback_.release();
    // Steps of three frames rarely end on a flag, as flags are 260 / 16 = 16.25 frames apart, so
    // the ring has to snap afterwards.
    if (std::exchange(lineUp_, false)) scrollPosition_ = true;
    // A long press has already done its work in hold(), and a release over something else is no
    // tap.
    if (isLongPress() || input_.RaycastFunct(world()) != clickedOn_) return;

    if (arrowDirection() != 0) {
        playSound("chooseFlag");
        ring_.turn(arrowDirection() * FlagRing::kFramesPerFlag);
        scrollPosition_ = true;
    } else if (clickedOn_ == kPlayButton) {
        play();
    }
}

// A snap that was measured while the ring still turns would leave it between two flags.
void JeziciAnimacije::glideOrSnap() {
    // A force of 1 shrinks to 0.92, then 0.846, and drops below 0.4 after eleven turns. A drag to
    // the left builds positive force, which turns the flags back along their clip.
    if (std::abs(force_) > kRestingForce) {
        scrollPosition_ = true;
        playSound("chooseFlag");
        ring_.turn(-force_);
        force_ *= kDamping;
    } else if (scrollPosition_ && !scrollZone_ && !ring_.isTurning()) {
        // snap() returns the code at once, while its turn is still running, so the language is
        // chosen before the flag arrives. Clearing scrollPosition_ keeps this to one snap for each
        // movement.
        progress_.language.choose(ring_.snap());
        scrollPosition_ = false;
        playSound("chooseFlag");
        // What is left, at most 0.4 either way, would otherwise be added to the next drag.
        force_ = 0;
    }
}

void JeziciAnimacije::play() {
    startedStop_ = true;
    progress_.switches.playMusic(world(), "menuMusic");
    progress_.language.choose(ring_.front());
    world().preferences().setString(kLanguageKey, progress_.language.izabraniJezik());
    world().preferences().save();
    start("ReversePlanetAndPlay", ReversePlanetAndPlay());
}

// The events of the planet's clip "Intro" load the menu.
Sequence JeziciAnimacije::ReversePlanetAndPlay() {
    playSound("startGame");
    const ObjectRef planet = world().find("Intro");
    // The intro clip starts only when the planet has finished turning back.
    co_await turnPlanetBack(planet);
    world().find("Intro astronaut")->animation().stop();
    world().mainCamera()->animation().play("IntroToMenu");
    planet->animation().play("Intro");
    world().find("zastava drska")->animation().play();
    world().find("Meni logo")->animation().play();
}

bool JeziciAnimacije::isLongPress() const { return world().time() - holdingScrool_ > kLongPressSeconds; }

float JeziciAnimacije::arrowDirection() const {
    if (clickedOn_ == "Dugme skrolDesno") return 1;
    return clickedOn_ == "Dugme skrolLevo" ? -1 : 0;
}

}  // namespace pelvaro
