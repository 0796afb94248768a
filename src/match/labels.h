#pragma once

#include "platform/components/look.h"

namespace pelvaro {

struct Match;

// For the languages that the usual font does not serve.
struct OtherFonts {
    FontPtr PitanjaFont;  // for running text
    FontPtr otherFont;    // for headings
};

// Loads the interface texts of the chosen language, and lays them out for it.
void setLabels(Match& match, const OtherFonts& fonts);

}  // namespace pelvaro
