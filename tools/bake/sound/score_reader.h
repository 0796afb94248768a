#pragma once

#include <vector>

#include "bake/sound/score.h"
#include "bake/text/table.h"

namespace bake {

// The sounds that the lines of a score file describe. Throws std::runtime_error, naming the line.
std::vector<Score> readScores(const std::vector<Row>& lines);

}  // namespace bake
