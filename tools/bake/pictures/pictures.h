#pragma once

#include "bake/core/plan.h"

namespace bake {

// Bakes the pictures of the questions (_flag/, _teritory/, _landmark/).
void planPictures(Plan& plan);

}  // namespace bake
