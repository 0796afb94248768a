#include "bake/pictures/flags.h"

#include <algorithm>
#include <cmath>

#include "bake/raster/svg.h"
#include "bake/text/table.h"

namespace bake {
namespace {

constexpr Size kLargest{640, 480};
constexpr int kSmudgeGrain = 8;
constexpr double kEdgeShare = 1.0 / 120;  // of the flag's height
constexpr double kEdgeOpacity = 0.45;

Canvas blankFlag(double aspect) {
    const double height = std::min(kLargest.height, kLargest.width / aspect);
    return {static_cast<int>(std::lround(height * aspect)), static_cast<int>(std::lround(height))};
}

// Shapes that merely touch show a seam between them. Drawn large and scaled down, it is too faint to see.
Canvas renderLarge(const Svg& drawing) { return drawing.render(2 * kLargest.height / drawing.size().height); }

Canvas drawAsGiven(const Svg& drawing) {
    const Canvas large = renderLarge(drawing);
    Canvas flag = blankFlag(drawing.size().width / drawing.size().height);
    flag.draw(large, large.bounds(), flag.bounds());
    return flag;
}

// The package of flag icons has every flag in 4:3. Those that we take from it are plain towards both ends.
Canvas drawLengthened(const Svg& drawing, double aspect) {
    const Canvas large = renderLarge(drawing);
    const double height = large.height();
    Canvas flag = blankFlag(aspect);
    flag.draw(large, {(large.width() - height * aspect) / 2, 0, height * aspect, height}, flag.bounds());
    return flag;
}

Canvas drawCurrent(const Folders& folders, const std::string& country) {
    const std::string file = country + ".svg";
    for (const Row& row : readTable(folders.data() / "flags/redesigned.tsv")) {
        if (row.at(0) != country) continue;
        const double aspect = row.number(1) / row.number(2);
        return drawLengthened(Svg(folders.packages / "flag-icons/flags/4x3" / file), aspect);
    }
    return drawAsGiven(Svg(folders.packages / "svg-country-flags/svg" / file));
}

void smudge(Canvas& flag, const std::string& brushWidth, const std::string& path) {
    const std::string stroke = R"(<svg xmlns="http://www.w3.org/2000/svg"><path d=")" + path +
                               R"(" fill="none" stroke="black" stroke-linecap="round" stroke-width=")" +
                               brushWidth + R"("/></svg>)";
    Canvas mask(flag.width(), flag.height());
    Svg(stroke, "lettering.tsv").draw(mask, mask.bounds());
    const Canvas blurred = flag.blurred(kSmudgeGrain);
    cairo_set_source_surface(flag.pen(), blurred.surface(), 0, 0);
    cairo_mask_surface(flag.pen(), mask.surface(), 0, 0);
}

// A pale flag would melt into the sky and clouds behind it on its card.
void edge(Canvas& flag) {
    const double width = flag.height() * kEdgeShare;
    flag.setColour(kInk, kEdgeOpacity);
    cairo_set_line_width(flag.pen(), width);
    cairo_rectangle(flag.pen(), width / 2, width / 2, flag.width() - width, flag.height() - width);
    cairo_stroke(flag.pen());
}

}  // namespace

Canvas drawFlag(const Folders& folders, const std::string& country) {
    Canvas flag = drawCurrent(folders, country);
    for (const Row& row : readTable(folders.data() / "flags/lettering.tsv")) {
        if (row.at(0) == country) smudge(flag, row.at(1), row.at(2));
    }
    edge(flag);
    return flag;
}

}  // namespace bake
