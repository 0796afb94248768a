#include "bake/route/landscape.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace bake {
namespace {

constexpr double kDistrictDegrees = 10;
constexpr double kLean = 0.4;  // to the north, for each unit of height

// Things lean away from the match's camera, or those near it would show nothing but their tops. To keep their
// feet on the ground they are sheared, which is a turn, a stretch and another turn.
Element addLeaningGroup(Element parent) {
    const double stretch = (std::hypot(kLean, 2) + kLean) / 2;
    const double turn = glm::degrees(std::atan(stretch));
    const Element stretched = add(parent, "group",
                                  {{"at", spelled({0, kEarthRadius, 0})},
                                   {"turn", spelled({turn, 0, 0})},
                                   {"scale", spelled({1, stretch, 1 / stretch})}});
    return add(stretched, "group", {{"turn", spelled({turn - 90, 0, 0})}});
}

}  // namespace

Landscape::Landscape(Element definitions)
    : template_(add(definitions, "template", {{"name", "landscape"}})) {}

void Landscape::stand(const std::string& mesh, Vector up, double bearing, double scale) {
    const Element upright = add(districtOf(up), "group", {{"turn", uprightAt(placeBelow(up))}});
    add(addLeaningGroup(upright), "part",
        {{"mesh", mesh}, {"turn", spelled({0, bearing, 0})}, {"scale", spelled({scale})}});
}

void Landscape::pave(const std::array<Vector, 4>& corners, const std::string& color) {
    const Element district = districtOf(corners[0]);
    Element paving = district.find_child_by_attribute("triangles", "color", color.c_str());
    if (paving.empty()) paving = add(district, "triangles", {{"color", color}});
    std::string text = paving.text().get();
    for (const int corner : {0, 1, 2, 0, 2, 3}) text += '\n' + spelled(corners.at(corner));
    paving.text().set(text.c_str());
}

Element Landscape::districtOf(Vector point) {
    const LonLat place = placeBelow(point);
    const auto cell = [](double degrees) { return static_cast<int>(std::floor(degrees / kDistrictDegrees)); };
    Element& district = districts_[{cell(place.lat), cell(place.lon)}];
    if (district.empty()) district = add(add(template_, "object", {{"name", "district"}}), "model");
    return district;
}

}  // namespace bake
