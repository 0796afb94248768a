#pragma once

#include <optional>
#include <string>
#include <variant>

#include "desktop/services/host_phrases.h"
#include "platform/scene/world.h"

namespace pelvaro {

// What the host shows over the game: the prefab "HostOverlay", made when it is first needed.
class Overlay {
public:
    // Shown from the next frame on, in place of the one before: a text as the game gives it, or one of our
    // own in the player's language.
    void toast(std::string text) { toast_ = std::move(text); }
    void toast(HostText text, std::string name = "") { toast_ = OwnToast{text, std::move(name)}; }
    // Before each frame.
    void update(World& world, const Language& language);

    Object& part(World& world, std::string_view name);

private:
    void updateInputLine(World& world, const Language& language);

    struct OwnToast {
        HostText text;
        std::string name;  // for a greeting
    };

    ObjectRef root_;
    HostPhrases phrases_;
    std::optional<std::variant<std::string, OwnToast>> toast_;
    bool inputLineIsOut_ = false;
};

}  // namespace pelvaro
