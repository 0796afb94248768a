#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/script_registry.h"
#include "platform/scene/world.h"

namespace pelvaro {

struct GameState;

// One run of the game, from launch on. Two can run side by side.
class Game {
public:
    // Opens the first scene.
    Game(Host& host, std::uint64_t seed);
    ~Game();

    World& world() { return world_; }
    GameState& state() { return *state_; }

private:
    std::unique_ptr<GameState> state_;
    ScriptRegistry scripts_;
    World world_;
};

}  // namespace pelvaro
