#pragma once

#include <string>

#include "bake/sound/audio.h"

namespace bake {

// The bytes of an Ogg Vorbis file, which decodes to exactly as many samples.
std::string encodeVorbis(const Stereo& sound);

}  // namespace bake
