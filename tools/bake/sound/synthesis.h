#pragma once

#include "bake/sound/audio.h"
#include "bake/sound/score.h"

namespace bake {

// Synthesises a tone with all its repeats. At level 0 and the top of its shape it has a strength of 1.
void addTone(Stereo& mix, const Tone& tone, unsigned seed);

}  // namespace bake
