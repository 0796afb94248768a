#include "menu/planet.h"

#include "platform/runtime.h"

namespace pelvaro {

void spinPlanet(Object& planet) {
    constexpr float kDegreesPerSecond = 5;
    planet.rotate({0, kDegreesPerSecond * planet.world().deltaTime(), 0});
}

Sequence turnPlanetBack(ObjectRef planet) {
    constexpr float kCloseEnough = 0.5F;
    constexpr float kDegreesPerFrame = 10;
    // The angles are followed here: read back from the object, a hair below 0 would be a whole turn.
    Vec3 angles = planet->eulerAngles();
    while (angles.y > kCloseEnough) {
        angles = moveTowards(angles, Vec3(0), kDegreesPerFrame);
        planet->setEulerAngles(angles);
        co_await endOfFrame();
    }
}

float pixelsPerUnit(World& world) {
    return kScreenHeight / (2 * world.mainCamera()->camera().orthographicSize);
}

}  // namespace pelvaro
