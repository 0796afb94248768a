#pragma once

#include "bake/sound/audio.h"

namespace bake {

// Puts a sound into a room, and lengthens it by the echo. `amount` is the echo's strength against the
// sound's.
void addReverb(Stereo& sound, double amount);

}  // namespace bake
