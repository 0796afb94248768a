#include <numbers>

#include "bake/drawings/drawings.h"
#include "bake/raster/codecs.h"
#include "bake/raster/svg.h"

namespace bake {
namespace {

// Where the flag shows through badge.svg, in its pixels.
constexpr Box kWindow{21, 15, 198, 132};
constexpr double kWindowRadius = 17;

// Each language code with the country whose flag stands for it. Arabic has too many to choose one. The
// Portuguese texts and names are those of Brazil.
constexpr std::pair<const char*, const char*> kLanguageFlags[] = {
    {"_en", "gb"},  {"_en2", "us"}, {"_de", "de"}, {"_fr", "fr"},  {"_it", "it"},
    {"_es", "es"},  {"_pt", "br"},  {"_ru", "ru"}, {"_swe", "se"}, {"_po", "pl"},
    {"_srb", "rs"}, {"_tur", "tr"}, {"_jp", "jp"}, {"_zh", "cn"},  {"_ko", "kr"},
};

void clipToWindow(cairo_t* pen) {
    constexpr double kQuarter = std::numbers::pi / 2;
    const double left = kWindow.x + kWindowRadius;
    const double right = kWindow.x + kWindow.width - kWindowRadius;
    const double top = kWindow.y + kWindowRadius;
    const double bottom = kWindow.y + kWindow.height - kWindowRadius;
    cairo_arc(pen, right, bottom, kWindowRadius, 0, kQuarter);
    cairo_arc(pen, left, bottom, kWindowRadius, kQuarter, 2 * kQuarter);
    cairo_arc(pen, left, top, kWindowRadius, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(pen, right, top, kWindowRadius, 3 * kQuarter, 4 * kQuarter);
    cairo_clip(pen);
}

Canvas drawBadge(const Path& folder, const Path& flagFile) {
    Canvas badge = Svg(folder / "badge.svg").render(kDrawingScale);
    const Svg flagDrawing(flagFile);
    const Canvas flag = flagDrawing.render(2 * kDrawingScale * kWindow.height / flagDrawing.size().height);
    cairo_scale(badge.pen(), kDrawingScale, kDrawingScale);
    clipToWindow(badge.pen());
    // The few flags that are longer than 3:2 are squeezed: none of them has an emblem that would show it.
    badge.draw(flag, flag.bounds(), kWindow);
    Svg(folder / "gloss.svg").draw(badge, kWindow);
    return badge;
}

}  // namespace

void planLanguageBadges(Plan& plan) {
    const Folders& folders = plan.folders;
    const Path folder = folders.data() / "language_badges";
    const auto add = [&](const std::string& language, const Path& flag) {
        const std::string asset = "ui/languages/" + language + ".png";
        plan.add({asset,
                  {folder, folders.code("drawings"), folders.code("raster"),
                   folders.gameCode("platform/base"), folders.lockFile()},
                  [=](Output& output) { output.write(asset, encodePng(drawBadge(folder, flag))); }});
    };
    for (const auto& [language, country] : kLanguageFlags) {
        add(language, folders.packages / "svg-country-flags/svg" / (std::string(country) + ".svg"));
    }
    add("_ar", folder / "arabic.svg");
}

}  // namespace bake
