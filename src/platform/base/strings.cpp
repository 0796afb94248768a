/*
 * Converts text between UTF-8 and code points, cuts it into pieces and reads numbers from it.
 * Decoding replaces bad bytes instead of failing, so firstCharacters can cut any input without
 * splitting a character. The number readers share parse, which gives nullopt unless all of the
 * trimmed text is used.
 */
#include "platform/base/strings.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace pelvaro {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kWhiteSpace = " \t\r\n";

// Removes one character from the front of the text, which must not be empty. At least one byte
// goes each time, so decodeUtf8 comes to an end on any input.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: none for ASCII, 2 to 4 for longer characters.
    // A single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text, as it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6U | (text.front() & 0x3FU);
        text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Also refused are characters written with more bytes than they need, such as C0 80 for 0, and
    // those outside Unicode's range.
    return character < kLeastOfLength[length] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // For U+00E9, one byte follows: the mark's low byte is C0, and with 0xE9 >> 6 = 3 the lead
        // becomes C3. The loop then adds 80 | 29 = A9.
        const unsigned mark = following == 0 ? 0 : 0xFF80U >> following;
        bytes += static_cast<char>(mark | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i) {
            bytes += static_cast<char>(0x80U | (character >> (6 * i) & 0x3FU));
        }
    }
    return bytes;
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    return encodeUtf8(decodeUtf8(text).substr(0, count));
}

// "a,,b" gives "a", "" and "b". The separator must not be empty: it would be found at 0 every
// time, and the loop would not end.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

// The pieces are views into the caller's text and must not outlive it.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t start = text.find_first_not_of(kWhiteSpace);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(kWhiteSpace, start);
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kWhiteSpace, end);
    }
    return found;
}

std::string_view trim(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kWhiteSpace);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(kWhiteSpace) - start + 1);
}

std::optional<int> parseInt(std::string_view text) { return parse<int>(text); }

std::optional<std::int64_t> parseInt64(std::string_view text) { return parse<std::int64_t>(text); }

std::optional<float> parseFloat(std::string_view text) {
    const std::optional<float> number = parse<float>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string inQuotes(std::string_view name) { return '"' + std::string(name) + '"'; }

}  // namespace pelvaro
