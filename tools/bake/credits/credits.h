#pragma once

#include "bake/core/plan.h"

namespace bake {

// CREDITS.txt: every source, each photograph by itself, and the texts of the licences that must come along.
void planCredits(Plan& plan);

}  // namespace bake
