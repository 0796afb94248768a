#include "bake/drawings/drawings.h"

#include <algorithm>
#include <iterator>
#include <regex>

#include "bake/raster/codecs.h"
#include "bake/raster/svg.h"

namespace bake {
namespace {

bool holdsParts(const Path& file) { return file.filename().string().starts_with('_'); }

// librsvg follows no reference into a parent folder. So the drawing is read as if it lay in the top folder,
// with its references to other drawings spelled from there.
Svg readDrawing(const Path& file, const Path& top) {
    const std::regex reference(R"(((?:href="|url\())([\w./-]+\.svg))");
    std::string rest = readFile(file);
    std::string text;
    for (std::smatch match; std::regex_search(rest, match, reference); rest = match.suffix().str()) {
        Path target = (file.parent_path() / match.str(2)).lexically_normal();
        if (!std::filesystem::exists(target)) target = top / match.str(2);
        if (!std::filesystem::exists(target)) throw std::runtime_error("there is no drawing " + match.str(2));
        text += match.prefix().str() + match.str(1) + target.lexically_relative(top).string();
    }
    return {text + rest, top / file.filename()};
}

}  // namespace

void planDrawings(Plan& plan) {
    const Path top = plan.folders.data() / "drawings";
    const std::vector<Path> files = filesBelow(top);
    // The game's scale of drawings is in its base.
    std::vector<Path> shared{plan.folders.code("drawings"), plan.folders.code("raster"),
                             plan.folders.gameCode("platform/base")};
    std::ranges::copy_if(files, std::back_inserter(shared), holdsParts);

    for (const Path& file : files) {
        if (file.extension() != ".svg" || holdsParts(file)) continue;
        const std::string asset = "ui" / file.lexically_relative(top).replace_extension(".png");
        std::vector<Path> inputs = shared;
        inputs.push_back(file);
        plan.add({asset, inputs, [=](Output& output) {
                      output.write(asset, encodePng(readDrawing(file, top).render(kDrawingScale)));
                  }});
    }
}

}  // namespace bake
