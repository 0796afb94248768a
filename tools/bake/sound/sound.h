#pragma once

#include "bake/core/plan.h"

namespace bake {

// Every theme, engine and effect that data/sound/ describes, as sounds/<name>.ogg.
void planSound(Plan& plan);

}  // namespace bake
