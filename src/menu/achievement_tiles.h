#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/components/look.h"
#include "progress/venue.h"

namespace pelvaro {

class ScriptSettings;

// The number of the tile of that name.
std::optional<int> tileOfName(std::string_view name);
ObjectRef tileLabel(World& world, int tile);

// The tiles of the achievements screen. An open one says what to do, and a completed one sparkles.
class AchievementTiles {
public:
    AchievementTiles(Venue venue, const ScriptSettings& settings);

    void draw(int tile) const;

    std::array<std::string, kAchievementTiles> descriptions;
    std::string compleated;

private:
    Venue venue_;
    Material matOn_;
    Material matOff_;
};

}  // namespace pelvaro
