/*
 * Adds two separate steps to the plan, one for the outlines and one for the land, each of which
 * makes a picture and writes it as a PNG. Their lambdas hold copies of the folders and paths, so
 * they can run after planGlobe has returned.
 */
#include "bake/globe/globe.h"

#include "bake/globe/land_cover.h"
#include "bake/globe/outlines.h"
#include "bake/raster/codecs.h"

namespace bake {

void planGlobe(Plan& plan) {
    const Folders folders = plan.folders;
    const Path tables = folders.data() / "globe";
    plan.add({"globe/outlines.png",
              {folders.code("globe"), folders.code("geo"), folders.code("raster"), folders.lockFile()},
              [=](Output& output) {
                  output.write("globe/outlines.png", encodePng(measureOutlines(readAtlas(folders.packages))));
              }});
    plan.add({"globe/land.png",
              {folders.code("globe"), folders.code("raster"), folders.code("text"), tables},
              [=](Output& output) { output.write("globe/land.png", encodePng(paintLandCover(tables))); }});
}

}  // namespace bake
