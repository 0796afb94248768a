/*
 * Puts one run of the game together: the constructor registers the scripts of each area against
 * the shared state, then loads the first scene. The state is declared before the world, so it
 * outlives it.
 */
#include "game/game.h"

#include "game/game_state.h"
#include "match/scripts.h"
#include "menu/scripts.h"
#include "progress/scripts.h"
#include "services/services.h"

namespace pelvaro {

Game::Game(Host& host, std::uint64_t seed)
    : state_(std::make_unique<GameState>()), world_(host, scripts_, seed) {
    Language& language = state_->progress.language;
    language.onChange = [&host, &language] { host.typeface.preferLanguage(language.ideographTag()); };

    registerProgressScripts(scripts_, state_->progress);
    registerServiceScripts(scripts_, state_->progress, state_->services);
    registerMenuScripts(scripts_, state_->progress, state_->services.input, state_->menu);
    registerMatchScripts(scripts_, state_->progress, state_->services, state_->race);
    world_.loadScene("Intro");
}

// Defined here, where GameState is complete, because unique_ptr needs the whole type to delete it.
Game::~Game() = default;

}  // namespace pelvaro
