/*
 * Plans one step that derives the route's scene file. When it runs, the route is read first, then
 * race, ribbons and scenery are added in turn to a single definitions element, which is written
 * out as text.
 */
#include "bake/route/route.h"

#include "bake/route/race.h"
#include "bake/route/ribbon.h"
#include "bake/route/scenery.h"

namespace bake {
namespace {

std::string deriveScenes(const Path& data, const Land& land) {
    // The parsed document lives until the end of this statement, which is enough as an Itinerary
    // keeps strings and numbers, not Elements.
    const Itinerary itinerary = readItinerary(readXml(data / "route.xml").document_element(), land);
    pugi::xml_document scenes;
    const Element definitions = add(scenes, "definitions");
    defineRace(itinerary, definitions);
    Landscape landscape(definitions);
    paveRibbons(itinerary, readXml(data / "ribbons.xml").document_element(), landscape);
    plantScenery(itinerary, readXml(data / "scenery.xml").document_element(), land, landscape);
    return spelled(scenes);
}

}  // namespace

void planRoute(Plan& plan) {
    const Folders folders = plan.folders;
    const Path data = folders.data() / "route";
    plan.add({"route",
              {data, folders.code("route"), folders.code("geo"), folders.gameCode("platform/base"),
               folders.lockFile()},
              [=](Output& output) {
                  output.write("scenes/derived/route.xml",
                               deriveScenes(data, Land(readAtlas(folders.packages))));
              }});
}

}  // namespace bake
