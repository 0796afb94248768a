#pragma once

#include "bake/sound/audio.h"
#include "bake/sound/orchestra.h"
#include "bake/sound/score.h"

namespace bake {

// The finished sound, at the level of its kind. Themes and engines loop without a seam.
Stereo mixDown(const Score& score, Orchestra& orchestra);

}  // namespace bake
