#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Lists of numbers as the preferences hold them: "3|17|0".
namespace pelvaro {

std::string joinNumbers(std::span<const int> numbers);
// One entry for each piece, and nothing in it where the piece is no number.
std::vector<std::optional<int>> splitNumbers(std::string_view text, std::string_view separator = "|");

}  // namespace pelvaro
