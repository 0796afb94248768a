/*
 * Converts text between UTF-8 bytes and whole code points.
 */
#pragma once

#include <string>
#include <string_view>

namespace bake {

std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace bake
