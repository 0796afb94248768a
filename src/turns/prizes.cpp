/*
 * Turns a draw from 0 to 99 into a prize by looking it up in a table whose rows each hold the last
 * draw that wins them.
 */
#include "turns/prizes.h"

#include <algorithm>

namespace pelvaro {
namespace {

// Rows must stay in rising order of lastDraw. A row's chance is the gap to the row before: speed
// wins on 4 to 7, four draws in a hundred.
constexpr std::array<SlotPrize, 9> SlotPrizeTable{{
    {3, "shortcuts", -40, Item::Shortcut, 1},
    {7, "speed", 80, Item::Turbo, 1},
    {17, "tokes", 120, Item::Token, 1},
    {21, "stops", -160, Item::Stop, 1},
    {25, "slows", 0, Item::Slow, 1},
    {37, "removes", -120, Item::Remove, 1},
    {72, "coins", 40, std::nullopt, 3},
    {82, "token2", -80, Item::Token, 2},
    {99, "coins2", 160, std::nullopt, 6},
}};

// What the boxes of the end card hold.
struct Gift {
    int lastDraw;
    Item item;
};
constexpr std::array<Gift, 6> kGifts{{
    {19, Item::Remove},
    {24, Item::Shortcut},
    {34, Item::Slow},
    {39, Item::Turbo},
    {44, Item::Stop},
    {99, Item::Token},
}};

template <class Row, std::size_t Size>
const Row& rowFor(const std::array<Row, Size>& table, int draw) {
    // Finds the first row whose lastDraw is not below the draw. The min keeps a draw above 99 on
    // the last row instead of past the end.
    return *std::ranges::lower_bound(table, std::min(draw, table.back().lastDraw), {}, &Row::lastDraw);
}

}  // namespace

const SlotPrize& slotPrizeFor(int draw) { return rowFor(SlotPrizeTable, draw); }

Item giftFor(int draw) { return rowFor(kGifts, draw).item; }

}  // namespace pelvaro
