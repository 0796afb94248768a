#pragma once

#include "menu/menu.h"

namespace pelvaro {

// As the scene is created: loads the profile, brings it up to date and sets the texts.
void createMenu(Menu& menu);
// Before the first frame: puts the scene's moving parts into their resting state.
void startMenu(Menu& menu);

}  // namespace pelvaro
