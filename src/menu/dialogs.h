#pragma once

#include "menu/menu.h"

// The menu's three dialogs. While one is open, its `run` function has the frame's input.
namespace pelvaro {

class MenuPointer;

// Shows the panel. The menu's `onlyRate` gives it the input.
void showRatePrompt(World& world);
void runRatePrompt(Menu& menu, MenuPointer& pointer);

void openQuitDialog(Menu& menu);
void runQuitDialog(Menu& menu, MenuPointer& pointer);
// Saves, and has the plugin end the application.
void quit(const Venue& venue);

void openNoInternetPanel(Menu& menu);
void runNoInternetPanel(Menu& menu, MenuPointer& pointer);

}  // namespace pelvaro
