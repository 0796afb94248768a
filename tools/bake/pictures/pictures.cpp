/*
 * Adds a job to the plan for each landmark picture, territory map and flag. The small tables that
 * decide which jobs exist are read while planning; the atlas, the album and the icons wait until a
 * job asks for them. Each job returns its encoded picture as a string, which addJob writes to the
 * asset.
 */
#include "bake/pictures/pictures.h"

#include <future>

#include "bake/geo/members.h"
#include "bake/pictures/album.h"
#include "bake/pictures/flags.h"
#include "bake/pictures/landmarks.h"
#include "bake/pictures/territory_map.h"
#include "bake/raster/codecs.h"
#include "content/question.h"

namespace bake {
namespace {

using Category = pelvaro::QuestionCategory;

// What many jobs share is read by the first that needs it, and not at all when none of them is due.
template <class Read>
auto readOnce(Read read) {
    // A deferred task runs in the thread that first calls get(), while others that call it wait.
    // Every job holds a copy of the shared future, so they all use one result, or meet the same
    // exception if the reading failed.
    return std::async(std::launch::deferred, std::move(read)).share();
}

void addJob(Plan& plan, const std::string& asset, std::vector<Path> inputs,
            std::function<std::string()> make) {
    const Folders& folders = plan.folders;
    // Every picture depends on this code and on the installed packages, so these inputs are added
    // here and callers name just their own.
    inputs.insert(inputs.end(), {folders.code("pictures"), folders.code("raster"), folders.lockFile()});
    plan.add({asset, std::move(inputs), [=](Output& output) { output.write(asset, make()); }});
}

void planCountries(Plan& plan) {
    // A copy, because the jobs run after makePlan has returned its plan, when a reference into the
    // old one could dangle. For the same reason the jobs capture by value.
    const Folders folders = plan.folders;
    const auto atlas = readOnce([=] { return readAtlas(folders.packages); });
    for (const std::string& country : readUnMembers(folders.packages)) {
        addJob(plan, pelvaro::picturePath(Category::Teritory, country) + ".png", {folders.code("geo")},
               [=] { return encodePng(drawTerritoryMap(atlas.get(), country)); });
        // The map has been added by now, so a country without a flag still gets that.
        if (!hasFlag(country)) continue;
        addJob(plan, pelvaro::picturePath(Category::Flag, country) + ".png", {folders.data() / "flags"},
               [=] { return encodePng(drawFlag(folders, country)); });
    }
}

void planLandmarks(Plan& plan) {
    const Folders folders = plan.folders;
    const Path table = folders.data() / "facts/landmarks.tsv";
    const Path drawings = folders.data() / "landmarks";
    const Path scenery = drawings / "_scenery.svg";
    const std::vector<Landmark> landmarks = readLandmarks(table);
    const auto album = readOnce([] { return Album(); });
    const auto icons = readOnce([=] { return readIcons(folders.packages); });

    for (const Landmark& landmark : landmarks) {
        const std::string asset = assetOf(landmark);
        if (landmark.photograph.empty()) {
            const Path file = drawings / (landmark.name + ".svg");
            addJob(plan, asset, {file, scenery},
                   [=] { return encodeJpeg(drawIllustration(file, scenery, icons.get()), 92); });
        } else {
            // The table is an input here because it holds the crop and the choice of photograph.
            addJob(plan, asset, {table, Album::archiveOf(landmark.photograph)}, [=] {
                return encodeJpeg(framePhotograph(album.get().picture(landmark.photograph), landmark.crop));
            });
        }
    }
}

}  // namespace

void planPictures(Plan& plan) {
    planLandmarks(plan);
    planCountries(plan);
}

}  // namespace bake
