/*
 * Loads the music and sound switches, and plays an audio source only if its switch is on. Both
 * start out off, so nothing is heard before load has run.
 */
#include "progress/sounds.h"

#include "platform/runtime.h"

namespace pelvaro {
namespace {

bool loadSwitch(Preferences& preferences, std::string_view key) {
    if (!preferences.has(key)) preferences.setInt(key, 1);
    // Only 1 counts as on; another stored number means off.
    return preferences.getInt(key) == 1;
}

}  // namespace

void Switches::load(Preferences& preferences) {
    musicOn = loadSwitch(preferences, "music");
    soundOn = loadSwitch(preferences, "sound");
}

void Switches::playSound(World& world, std::string_view name) const {
    if (soundOn) world.find(name)->audio().play();
}

void Switches::playMusic(World& world, std::string_view name) const {
    if (musicOn) world.find(name)->audio().play();
}

}  // namespace pelvaro
