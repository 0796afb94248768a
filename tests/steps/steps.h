#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

// What a player does on the way through the game, by taps alone. A step that cannot be done throws.
namespace pelvaro {

void waitSeconds(Driver& driver, double seconds);
void waitForScene(Driver& driver, std::string_view scene);

// Waits for the button, taps it, and lets whatever it sets moving come to rest.
void tapAndSettle(Driver& driver, std::string_view button);
void drag(Driver& driver, Vec2 from, Vec2 to, int frames = 30);

// What the text of that name says on the screen; empty if none is in sight.
std::string textOf(Driver& driver, std::string_view name);

// From the first scene, with the flag that stands in front, to a menu that takes taps.
void launchToMenu(Driver& driver);
// From the menu's main view into the scene of the match.
void leaveMenuForMatch(Driver& driver);
// Answers the match's first question, and gives up at the pause that follows. The planet is then on its way
// back.
void giveUpMatch(Driver& driver);

}  // namespace pelvaro
