/*
 * Places flags on a ring by the normalized time of their shared clip. arrange sets the places
 * outright, while turn starts animations that move them on. snap measures the places and uses turn
 * to close the gap.
 */
#include "menu/flag_ring.h"

#include <algorithm>
#include <cmath>

#include "content/language.h"
#include "platform/runtime.h"
#include "turns/animation_extensions.h"

namespace pelvaro {
namespace {

constexpr const char* kClip = "JezikPrvi";
constexpr float kFront = 0.5F;

float slot(std::string_view code) {
    const std::size_t place = ringPlace(code);
    // An unknown code lands where English does: "_en" is eighth of sixteen, and 8 / 16 is 0.5.
    if (place == kRingOrder.size()) return kFront;
    return static_cast<float>(place + 1) / kRingOrder.size();
}

float placeOf(Object* flag) { return flag->animation().state(kClip).normalizedTime; }

}  // namespace

void FlagRing::arrange(std::string_view code) const {
    const float offset = slot(code) - kFront;
    for (Object* flag : script_.object().children())
        flag->animation().hold(kClip, slot(flag->name()) - offset);
}

void FlagRing::turn(float frames) const {
    for (Object* flag : script_.object().children()) {
        script_.start(kClip, AnimationExtensions::Play(*flag, kClip, frames, kFramesPerTurn));
    }
}

bool FlagRing::isTurning() const { return script_.isRunning(kClip); }

std::string FlagRing::snap() const {
    const std::vector<Object*>& flags = script_.object().children();
    if (flags.empty()) return {};
    Object* nearest =
        std::ranges::min(flags, {}, [](Object* flag) { return std::abs(placeOf(flag) - kFront); });
    // A flag at 0.45 needs 130 - 117 = 13 frames. Dropping the fraction leaves it less than a
    // frame off, still inside the range that front() accepts.
    turn(std::trunc(kFramesPerTurn * kFront - kFramesPerTurn * placeOf(nearest)));
    return nearest->name();
}

std::string FlagRing::front() const {
    for (Object* flag : script_.object().children()) {
        if (placeOf(flag) >= 0.48F && placeOf(flag) <= 0.51F) return flag->name();
    }
    return {};
}

}  // namespace pelvaro
