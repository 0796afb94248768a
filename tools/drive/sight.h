#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/world.h"

// What a player could see and touch, worked out without drawing.
namespace pelvaro {

struct SeenButton {
    std::string name;
    std::string parent;
    Vec2 point;  // where a tap reaches it
};

struct SeenText {
    std::string name;
    std::string text;
    Rect box;      // cut by a mask, but not by the screen's edges
    float em = 0;  // the height of its letters
};

// In pixels of the screen: smaller than this, a text cannot be read at arm's length.
inline constexpr float kSmallestReadableEm = 26;

// Every object that the main camera's pick can reach, in the order of the tree.
std::vector<SeenButton> buttonsInReach(World& world);
// A point at which the pick meets an object of that name. "parent/name" tells namesakes apart.
std::optional<Vec2> pointToTap(World& world, std::string_view name);

// Whether something of the object, or of what it holds, is drawn.
bool isDrawn(const Object& object);

// Whether another thing covers a text is not looked into.
std::vector<SeenText> textsInSight(World& world);

}  // namespace pelvaro
