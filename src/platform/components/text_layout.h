#pragma once

#include <string_view>

#include "platform/base/log.h"
#include "platform/components/text_mesh.h"

namespace pelvaro {

inline constexpr char kCoinMark = '@';  // drawn as the font's coin, where the font has one

TextLayout layOutText(std::string_view text, const TextStyle& style, Typeface& typeface, Log& log);

}  // namespace pelvaro
