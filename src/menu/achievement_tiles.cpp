/*
 * Finds the achievement tiles by name and draws each as open or completed. A tile's number is also
 * its Achievement value and its place in descriptions, so the three orders must agree.
 */
#include "menu/achievement_tiles.h"

#include "content/arabian_script.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr std::string_view kTilePrefix = "Achievements";

ObjectRef findTile(World& world, int tile) {
    return world.find(std::string(kTilePrefix) + std::to_string(tile));
}

}  // namespace

// "Achievements3" gives 3 if there are more than three tiles. Another prefix, or a number out of
// range, gives nothing.
std::optional<int> tileOfName(std::string_view name) {
    if (!name.starts_with(kTilePrefix)) return std::nullopt;
    const std::optional<int> tile = parseInt(name.substr(kTilePrefix.size()));
    return tile && *tile >= 0 && *tile < kAchievementTiles ? tile : std::nullopt;
}

// The tile must exist in the scene and have a child within its first child, as neither step is
// tested.
ObjectRef tileLabel(World& world, int tile) { return findTile(world, tile)->child(0)->child(0); }

AchievementTiles::AchievementTiles(Venue venue, const ScriptSettings& settings)
    : venue_(venue), matOn_(settings.material("matOn")), matOff_(settings.material("matOff")) {}

void AchievementTiles::draw(int tile) const {
    const bool completed = venue_.progress.achievments.isCompleted(static_cast<Achievement>(tile));
    const ObjectRef object = findTile(venue_.world, tile);
    object->renderer().material = completed ? matOn_ : matOff_;
    // The collider is only ever switched on here; an open tile keeps the state it had.
    if (completed) object->collider().enabled = true;
    ParticleSystem& sparkle = object->child(0)->particles();
    completed ? sparkle.play() : sparkle.stop();
    // The caller must fill descriptions and compleated before drawing.
    setText(tileLabel(venue_.world, tile)->text(), completed ? compleated : descriptions.at(tile));
}

}  // namespace pelvaro
