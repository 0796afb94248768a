#pragma once

#include "bake/core/plan.h"

namespace bake {

// The interface texts of every language, and the names of the computer players.
void planInterface(Plan& plan);

}  // namespace bake
