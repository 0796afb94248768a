#pragma once

#include <array>
#include <map>
#include <string>

#include "bake/route/markup.h"

namespace bake {

// All that stands still on the Earth, as the template "landscape". It is merged into one model for each
// district, so that there is little to draw and the far side can be left out.
class Landscape {
public:
    explicit Landscape(Element definitions);

    // Stands a named mesh on the ground, its z turned clockwise from north by `bearing`.
    void stand(const std::string& mesh, Vector up, double bearing, double scale);
    // The corners run clockwise when seen from above.
    void pave(const std::array<Vector, 4>& corners, const std::string& color);

private:
    Element districtOf(Vector point);

    Element template_;
    std::map<std::pair<int, int>, Element> districts_;
};

}  // namespace bake
