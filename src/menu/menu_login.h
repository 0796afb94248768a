#pragma once

#include "menu/menu.h"

// The menu's side of the social login.
namespace pelvaro {

// The hint "facenotif", which invites the player to log in.
void showLoginHint(World& world, bool shown);

// Asks the social network's manager, which answers with "LogedIn".
void requestLogin(const Menu& menu);
void LogedIn(Menu& menu);

// The road through the activity.
Sequence FacebookLoginFunk2(Menu& menu);
void CancelLogin(Menu& menu);
void AutoLogIn(const Menu& menu);

}  // namespace pelvaro
