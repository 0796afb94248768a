#pragma once

namespace pelvaro {

// Opens the window and plays until it is closed. Throws, in words for the player, if the game cannot start.
void playInWindow();

}  // namespace pelvaro
