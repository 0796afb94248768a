#pragma once

#include "progress/progress.h"
#include "services/services.h"

namespace pelvaro {

// Everything that outlives a scene.
struct GameState {
    Progress progress;
    Services services;
};

}  // namespace pelvaro
