/*
 * Reads tab-separated tables into rows that remember their file and line, so that a bad cell can
 * be reported by its place. readTable splits a file into lines and each line into cells, and split
 * trims every piece on the way.
 */
#include "bake/text/table.h"

#include <charconv>
#include <stdexcept>

namespace bake {
namespace {

// Drops carriage returns too, so that files with Windows line ends read alike.
std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace

const std::string& Row::at(std::size_t column) const {
    if (column >= cells.size() || cells[column].empty())
        fail("column " + std::to_string(column + 1) + " is empty");
    return cells[column];
}

double Row::number(std::size_t column) const try {
    return numberIn(at(column));
} catch (const std::runtime_error& error) {
    fail(error.what());
}

void Row::fail(const std::string& problem) const { throw std::runtime_error(where + ": " + problem); }

std::vector<Row> readTable(const Path& file) {
    std::vector<Row> rows;
    int number = 0;
    for (const std::string& line : split(readFile(file), '\n')) {
        // Counted before the skip, so that messages name the line as an editor shows it.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        rows.push_back({file.filename().string() + ":" + std::to_string(number), split(line, '\t')});
    }
    return rows;
}

double numberIn(const std::string& word) {
    double number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // Rejects a word with anything after the number: "12x" stops at the x.
    if (error != std::errc() || stop != end) throw std::runtime_error("'" + word + "' is not a number");
    return number;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    // The <= lets a closing separator give a last, empty piece: "a,b," makes three.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(trimmed(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

}  // namespace bake
