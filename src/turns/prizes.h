#pragma once

#include <optional>
#include <string_view>

#include "progress/items.h"

namespace pelvaro {

struct SlotPrize {
    int lastDraw;  // of those from 0 to 99 that win it
    std::string_view logged;
    int ugao;                  // the wheel's angle
    std::optional<Item> item;  // coins if none
    int amount;
};

// Both take a draw from 0 to 99.
const SlotPrize& slotPrizeFor(int draw);
Item giftFor(int draw);

}  // namespace pelvaro
