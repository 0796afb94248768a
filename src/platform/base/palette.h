#pragma once

#include <optional>
#include <string_view>

#include "platform/base/maths.h"

namespace pelvaro {

constexpr Color rgb(unsigned hex) {
    return {static_cast<float>(hex >> 16U & 0xFFU) / 255, static_cast<float>(hex >> 8U & 0xFFU) / 255,
            static_cast<float>(hex & 0xFFU) / 255, 1};
}

inline constexpr unsigned kInkHex = 0x22304A;  // also of the baked pictures' lines
inline constexpr Color kInk = rgb(kInkHex);
inline constexpr Color kPaper = rgb(0xFFF6E0);
inline constexpr Color kSpace = rgb(0x14213D);

// "#RRGGBB", "#RRGGBBAA" or the name of one of the game's colours.
std::optional<Color> parseColor(std::string_view text);

}  // namespace pelvaro
