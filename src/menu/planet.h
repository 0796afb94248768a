#pragma once

#include "platform/scene/object.h"
#include "platform/scene/sequence.h"

// What the first scene and the menu both do with the planet "Intro", and with the screen.
namespace pelvaro {

// One frame of its idle spin.
void spinPlanet(Object& planet);
// Turns it back to the angle from which its clips set out.
Sequence turnPlanetBack(ObjectRef planet);

// Screen pixels to one unit of the main camera's view.
float pixelsPerUnit(World& world);

}  // namespace pelvaro
