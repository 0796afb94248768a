/*
 * Reads the table of landmarks and makes a card-sized picture for each kind: a photograph is
 * cropped or framed, a drawing is rendered from SVG. An empty photograph column marks a landmark
 * as drawn, and the planning code chooses between framePhotograph and drawIllustration by it.
 * Drawings get the shared scenery and the emoji symbols they refer to pasted into their text
 * before rendering.
 */
#include "bake/pictures/landmarks.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/pictures/card.h"
#include "bake/raster/svg.h"
#include "bake/text/table.h"
#include "content/question.h"

namespace bake {
namespace {

// A photograph that would lose more than this share of itself to the crop is shown whole instead.
constexpr double kLargestCrop = 0.26;

// The scale must make the photograph cover the card. At scale 0.5, a photograph of 1600 by 1200
// gives a window of 1600 by 1120; the 80 spare rows are shared out by the crop, so 0.5 starts the
// window at row 40.
void drawCropped(Canvas& card, const Canvas& photograph, double scale, double crop) {
    const double width = kCardWidth / scale;
    const double height = kCardHeight / scale;
    card.draw(photograph,
              {(photograph.width() - width) * crop, (photograph.height() - height) * crop, width, height},
              card.bounds());
}

void drawWhole(Canvas& card, const Canvas& photograph, double scale) {
    const double width = std::round(photograph.width() * scale);
    const double height = std::round(photograph.height() * scale);
    card.draw(photograph, photograph.bounds(),
              {std::floor((kCardWidth - width) / 2), std::floor((kCardHeight - height) / 2), width, height});
}

}  // namespace

std::string assetOf(const Landmark& landmark) {
    return pelvaro::picturePath(pelvaro::QuestionCategory::Landmark, landmark.name) + ".jpg";
}

std::vector<Landmark> readLandmarks(const Path& table) {
    std::vector<Landmark> landmarks;
    for (const Row& row : readTable(table)) {
        Landmark& landmark = landmarks.emplace_back(Landmark{row.at(0), row.optional(3)});
        if (row.optional(4).empty()) continue;
        landmark.crop = row.number(4);
        // Beyond these limits the window that drawCropped cuts out would leave the photograph.
        if (landmark.crop < 0 || landmark.crop > 1) row.fail("the crop must be from 0 to 1");
    }
    return landmarks;
}

Canvas framePhotograph(const Canvas& photograph, double crop) {
    // The smaller scale fits the whole photograph in, the larger fills the card. For 1600 by 1200
    // they are about 0.467 and 0.5, a loss of 7%, so it is cropped. For 1200 by 1600 they are 0.35
    // and 0.667, a loss of 47%, so it is shown whole.
    const auto [fitting, filling] =
        std::minmax({kCardWidth / photograph.bounds().width, kCardHeight / photograph.bounds().height});
    Canvas card(kCardWidth, kCardHeight);
    drawCropped(card, photograph, filling, crop);
    if (1 - fitting / filling <= kLargestCrop) return card;

    // The margins beside it are filled with its own colours, out of focus and dimmed.
    card = card.blurred(80);
    card.setColour(kInk, 0.35);
    cairo_paint(card.pen());
    drawWhole(card, photograph, fitting);
    return card;
}

Icons readIcons(const Path& packages) {
    const auto file = nlohmann::json::parse(readFile(packages / "@iconify-json/noto/icons.json"));
    Icons icons;
    for (const auto& [name, icon] : file.at("icons").items()) {
        const std::string id = "noto." + name;
        std::ostringstream symbol;
        symbol << "<symbol id='" << id << "' viewBox='0 0 " << file.at("width") << ' ' << file.at("height")
               << "'>" << icon.at("body").get<std::string>() << "</symbol>";
        icons[id] = symbol.str();
    }
    return icons;
}

Canvas drawIllustration(const Path& file, const Path& scenery, const Icons& icons) {
    std::string text = readFile(file);
    std::string parts = readFile(scenery);
    for (const auto& [id, symbol] : icons) {
        // The closing quote is part of the search, so that an id which merely begins with this one
        // does not match.
        if (text.find("\"#" + id + '"') != std::string::npos) parts += symbol;
    }
    // The parts go in just before the last closing tag. If there is none, rfind gives npos, and
    // the minimum turns that into the end of the text, where insert can still work.
    text.insert(std::min(text.rfind("</svg>"), text.size()), "<defs>" + parts + "</defs>");
    Canvas card(kCardWidth, kCardHeight);
    Svg(text, file).draw(card, card.bounds());
    return card;
}

}  // namespace bake
