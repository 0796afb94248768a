#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every std::string of the game holds UTF-8.
namespace pelvaro {

// Bytes that are no UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// The first `count` characters.
std::string firstCharacters(std::string_view text, std::size_t count);

// Empty pieces are kept, so there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);
// The pieces between runs of white space.
std::vector<std::string_view> words(std::string_view text);
std::string_view trim(std::string_view text);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Arabic's presentation forms, A and B: its letters as they look joined, in which the game draws them. B's
// block ends with the byte-order mark, which is none of them.
constexpr bool isJoinedArabicForm(char32_t point) {
    return (point >= 0xFB50 && point <= 0xFDFF) || (point >= 0xFE70 && point <= 0xFEFC);
}

// The whole text, white space around it aside, must be the number.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

// For naming things in messages.
std::string inQuotes(std::string_view name);

}  // namespace pelvaro
