#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/score.h"

namespace bake {

// Its steps share the length of the bar evenly.
using Bar = std::vector<std::string>;

// The bars of each part, and of the chords, by name. Shorter ones repeat until the longest has ended.
using Section = std::map<std::string, std::vector<Bar>>;

inline constexpr const char* kChordLine = "chords";

struct Meter {
    double tempo = 120;  // beats a minute
    double beats = 4;    // in a bar
    double swing = 0.5;  // the share of a beat that its first half takes
};

// Gives the parts their notes for these sections, one after the other, and returns the seconds that they
// take.
double arrange(const std::vector<Section>& form, const Meter& meter, std::vector<Part>& parts);

}  // namespace bake
