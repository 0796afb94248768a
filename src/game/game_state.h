#pragma once

#include "menu/menu.h"
#include "progress/progress.h"
#include "services/services.h"
#include "turns/race_state.h"

namespace pelvaro {

// Everything that outlives a scene.
struct GameState {
    Progress progress;
    Services services;
    MenuHistory menu;
    RaceState race;
};

}  // namespace pelvaro
