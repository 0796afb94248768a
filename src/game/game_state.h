#pragma once

namespace pelvaro {

// Everything that outlives a scene.
struct GameState {};

}  // namespace pelvaro
