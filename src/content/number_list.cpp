/*
 * Converts between a row of numbers and the single text that stores them.
 */
#include "content/number_list.h"

#include "platform/base/strings.h"

namespace pelvaro {

std::string joinNumbers(std::span<const int> numbers) {
    std::string text;
    // The text is empty only before the first number, so no bar leads or trails.
    for (const int number : numbers) text += (text.empty() ? "" : "|") + std::to_string(number);
    return text;
}

std::vector<std::optional<int>> splitNumbers(std::string_view text, std::string_view separator) {
    std::vector<std::optional<int>> numbers;
    for (const std::string& piece : split(text, separator)) numbers.push_back(parseInt(piece));
    return numbers;
}

}  // namespace pelvaro
