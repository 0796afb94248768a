#include "turns/return_flight.h"

#include <cmath>

#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr const char* kFlight = "Vraca se u meni";

}  // namespace

ReturnFlight::ReturnFlight(Object& object) : Script(object) {
    expose("takeOverView", [this] { takeOverView(); });
}

// The rig faces the place in view, and the planet's pivot has its back to it.
void ReturnFlight::takeOverView() {
    const ObjectRef rig = world().tryFind("par1");
    if (!rig) return;
    const Vec3 apart = toEuler(rig->rotation() * fromEuler({0, 180, 0})) - object().eulerAngles();
    detour_ = {std::remainder(apart.x, 360.0F), std::remainder(apart.y, 360.0F), 0};
}

void ReturnFlight::onLateFrame() {
    Animation& animation = object().animation();
    if (!animation.isPlaying(kFlight)) return;
    const float left = 1 - glm::smoothstep(0.0F, 1.0F, animation.state(kFlight).normalizedTime);
    object().setEulerAngles(object().eulerAngles() + detour_ * left);
}

}  // namespace pelvaro
