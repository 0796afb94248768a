#pragma once

#include "bake/core/plan.h"

namespace bake {

// The question files of every language, difficulty and category.
void planQuestions(Plan& plan);

}  // namespace bake
