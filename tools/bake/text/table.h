#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/core/files.h"

namespace bake {

struct Row {
    std::string where;  // file name and line number, for messages
    std::vector<std::string> cells;

    // These throw std::runtime_error, naming the line. `at` does so for a cell that is missing or empty.
    const std::string& at(std::size_t column) const;
    [[noreturn]] void fail(const std::string& problem) const;

    // The cell as a number, throughout: anything else fails as above.
    double number(std::size_t column) const;
    // Empty if the line ends before this column.
    std::string optional(std::size_t column) const { return column < cells.size() ? cells[column] : ""; }
};

// Reads a file of tab-separated cells. Blank lines and lines that start with '#' are skipped, and spaces
// around a cell are dropped.
std::vector<Row> readTable(const Path& file);

// The whole of a word as a number, or a std::runtime_error.
double numberIn(const std::string& word);

// The pieces between separators, without the spaces around them. An empty text has none.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace bake
