#pragma once

#include <optional>
#include <string>

#include "platform/scene/world.h"

namespace pelvaro {

// What the host shows over the game: the prefab "HostOverlay", made when it is first needed.
class Overlay {
public:
    // Shown from the next frame on, in place of the one before.
    void toast(std::string text) { toast_ = std::move(text); }
    // Before each frame.
    void update(World& world);

    Object& part(World& world, std::string_view name);

private:
    void updateInputLine(World& world);

    ObjectRef root_;
    std::optional<std::string> toast_;
    bool inputLineIsOut_ = false;
};

}  // namespace pelvaro
