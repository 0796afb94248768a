/*
 * Matches a table cell against the word of each difficulty; a cell that matches none fails its
 * row, and a lone dash counts as no question where the table may leave one out.
 */
#pragma once

#include <optional>

#include "bake/questions/question.h"
#include "bake/text/table.h"

namespace bake {

inline Difficulty difficultyAt(const Row& row, std::size_t column) {
    for (const Difficulty difficulty : kDifficulties) {
        if (row.at(column) == pelvaro::difficultyWord(difficulty)) return difficulty;
    }
    row.fail(row.at(column) + " is not a difficulty");
}

// A dash says that there is no question.
inline std::optional<Difficulty> difficultyIfAsked(const Row& row, std::size_t column) {
    if (row.at(column) == "-") return std::nullopt;
    return difficultyAt(row, column);
}

}  // namespace bake
