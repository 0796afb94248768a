/*
 * Finds engine sounds by joining type and pace, then fades them by animation or stops them at
 * once.
 */
#include "turns/stage/engine_sounds.h"

#include "platform/runtime.h"
#include "turns/vehicle.h"

namespace pelvaro {

void fadeEngineIn(World& world, const std::string& engine) {
    const ObjectRef source = world.find(engine);
    source->animation().play("SoundAnimInV");
    source->audio().play();
}

// Only plays the fade and does not stop the source itself, so soundingPace may still find it
// playing.
void fadeEngineOut(World& world, const std::string& engine) {
    world.find(engine)->animation().play("SoundAnimOutV");
}

void fadeEnginesOut(World& world, const std::string& type) {
    for (const char* pace : kEnginePaces) fadeEngineOut(world, type + pace);
}

void stopEngines(World& world, const std::string& type) {
    for (const char* pace : kEnginePaces) world.find(type + pace)->audio().stop();
}

void stopAllEngines(World& world) {
    for (const char* type : kVehicleTypes) stopEngines(world, type);
}

std::string soundingPace(World& world, const std::string& type) {
    // The first playing pace in table order wins: if Slow and Fast overlap in a change of pace,
    // the answer is "Slow".
    for (const char* pace : kEnginePaces) {
        if (world.find(type + pace)->audio().isPlaying()) return pace;
    }
    return "Regular";
}

}  // namespace pelvaro
