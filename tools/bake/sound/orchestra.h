#pragma once

#include <fluidsynth.h>

#include <memory>

#include "bake/core/files.h"
#include "bake/sound/audio.h"
#include "bake/sound/score.h"

namespace bake {

// The instruments of a General MIDI soundfont.
class Orchestra {
public:
    explicit Orchestra(const Path& soundFont);

    // One part alone and dry, with time for its last note to die away.
    Samples play(const Part& part);

private:
    void renderUntil(std::size_t end, Samples& samples);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
    int font_ = FLUID_FAILED;
};

}  // namespace bake
