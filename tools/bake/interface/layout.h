#pragma once

#include <string_view>
#include <vector>

#include "bake/text/wrap.h"

namespace bake {

// One position of the interface text file. The game shows nothing from a slot without a key.
struct TextSlot {
    std::string_view key;
    Room room;
    std::size_t alsoWrappedAt = 0;  // the width of a second place that shows it, if any
};

// The slots in the order in which the game reads them.
std::vector<TextSlot> textSlots(const Language& language);
// Those of the desktop's own texts.
std::vector<TextSlot> hostTextSlots(const Language& language);

}  // namespace bake
