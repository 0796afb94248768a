#include "game/game.h"

#include "game/game_state.h"

namespace pelvaro {

Game::Game(Host& host, std::uint64_t seed)
    : state_(std::make_unique<GameState>()), world_(host, scripts_, seed) {
    world_.loadScene("Intro");
}

Game::~Game() = default;

}  // namespace pelvaro
