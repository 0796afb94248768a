/*
 * Slides the camera sideways with the pointer and lets it glide on after the release. On each
 * call, follow turns pointer movement into force_, and run applies it, slows it down or replaces
 * it with a bounce at either end.
 */
#include "menu/achievements_drag.h"

#include "menu/planet.h"

namespace pelvaro {
namespace {

constexpr float kLeftEnd = 89;
constexpr float kRightEnd = 106;
constexpr float kDamping = 0.92F;
constexpr float kBounce = 0.1F;

}  // namespace

void AchievementsDrag::run(Object& camera, const InputShim& input) {
    follow(input, pixelsPerUnit(camera.world()));
    const float reach = camera.position().x - 0.5F * force_;
    const bool isInside = reach > kLeftEnd && reach < kRightEnd;
    if (!isInside) {
        // Dropping the drag makes follow ignore the held pointer until a new press, so it can't
        // overwrite the bounce.
        clicked_ = false;
        force_ = reach <= kLeftEnd ? kBounce : -kBounce;
    }
    camera.translate({0.5F * force_, 0, 0});
    // Damping works per call, not per second: after ten calls about 43 percent of the force is
    // left.
    if (isInside) force_ *= kDamping;
}

void AchievementsDrag::follow(const InputShim& input, float aspectRatio) {
    const float x = input.mousePosition.x;
    if (input.GetMouseButtonDown(0)) {
        clicked_ = true;
        startX_ = x;
    }
    if (!input.GetMouseButton(0)) clicked_ = false;
    if (!clicked_) return;
    // Moving from 300 to 280 at 20 pixels per unit gives a force of 1. The start then moves along,
    // so the next call measures only new movement.
    force_ = (startX_ - x) / aspectRatio;
    startX_ = x;
}

}  // namespace pelvaro
