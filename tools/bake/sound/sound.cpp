/*
 * Plans one bake step for each .score file below the sound folder; the step reads the file's
 * scores, mixes each down and writes it as Ogg Vorbis.
 */
#include "bake/sound/sound.h"

#include "bake/sound/mixdown.h"
#include "bake/sound/score_reader.h"
#include "bake/sound/vorbis.h"

namespace bake {

void planSound(Plan& plan) {
    const Path soundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
    const Path folder = plan.folders.data() / "sound";
    for (const Path& file : filesBelow(folder)) {
        if (file.extension() != ".score") continue;
        // The step holds copies of both paths, so it does not depend on this function's locals.
        plan.add({"sound " + file.lexically_relative(folder).string(),
                  {file, plan.folders.code("sound"), plan.folders.code("text"), soundFont},
                  [=](Output& output) {
                      // One orchestra serves all scores of the file.
                      Orchestra orchestra(soundFont);
                      for (const Score& score : readScores(readTable(file))) {
                          output.write("sounds/" + score.name + ".ogg",
                                       encodeVorbis(mixDown(score, orchestra)));
                      }
                  }});
    }
}

}  // namespace bake
