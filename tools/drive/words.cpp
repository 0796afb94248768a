/*
 * Splits a line of the driver's language into words and turns single arguments into numbers or one
 * of two choices. The constructor lets no empty line through, so there is always a command to
 * read, and an argument that does not fit throws a message that quotes it.
 */
#include "drive/words.h"

#include <glib.h>

#include <cmath>
#include <stdexcept>

#include "platform/base/strings.h"

namespace pelvaro {

Words::Words(const std::string& line) {
    int count = 0;
    char** words = nullptr;
    // On failure GLib leaves no array behind, so there is nothing to free before the throw.
    if (g_shell_parse_argv(line.c_str(), &count, &words, nullptr) == FALSE) {
        throw std::runtime_error("the line is empty, or a quote is not closed");
    }
    // The words are copied into strings of their own before GLib's array is freed.
    words_.assign(words, words + count);
    g_strfreev(words);
}

int Words::integer(std::size_t index) const {
    if (const std::optional<int> value = parseInt(text(index))) return *value;
    throw std::runtime_error(inQuotes(text(index)) + " is no whole number");
}

float Words::number(std::size_t index) const {
    const std::optional<float> value = parseFloat(text(index));
    // Infinity and NaN are turned down here even if they parse.
    if (value && std::isfinite(*value)) return *value;
    throw std::runtime_error(inQuotes(text(index)) + " is no number");
}

bool Words::choice(std::size_t index, const std::string& first, const std::string& second) const {
    if (text(index) == first || text(index) == second) return text(index) == first;
    throw std::runtime_error(inQuotes(text(index)) + " is neither " + first + " nor " + second);
}

}  // namespace pelvaro
