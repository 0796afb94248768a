/*
 * Turns a text into a colour, first by the game's own names, then as hex digits after a '#'. Other
 * text gives nullopt.
 */
#include "platform/base/palette.h"

#include <charconv>
#include <utility>

namespace pelvaro {
namespace {

constexpr std::pair<std::string_view, Color> kPalette[] = {
    {"white", kWhite},          {"black", kBlack},          {"ink", kInk},
    {"paper", kPaper},          {"go", rgb(0x3CB96A)},      {"coin", rgb(0xFFC533)},
    {"stop", rgb(0xE8553F)},    {"ocean", rgb(0x2E9BDA)},   {"space", kSpace},
    {"player1", rgb(0xFF7A1A)}, {"player2", rgb(0x9B5DE5)}, {"player3", rgb(0xF15BB5)},
    {"player4", rgb(0x00C2B8)},
};

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    for (const auto& [name, color] : kPalette) {
        if (name == text) return color;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned hex = 0;
    const char* end = text.data() + text.size();
    // Reading stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return rgb(hex);
    // The last two digits are alpha: "#FF7A1A80" gives rgb(0xFF7A1A) with 0x80 / 255, about 0.5.
    return Color(Vec3(rgb(hex >> 8U)), static_cast<float>(hex & 0xFFU) / 255);
}

}  // namespace pelvaro
