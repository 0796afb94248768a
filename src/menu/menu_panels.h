#pragma once

#include <string_view>

#include "menu/menu.h"

// The profile panel and the coin shop.
namespace pelvaro {

void openProfile(Menu& menu);
void closeProfile(Menu& menu);
void showRankingPage(Menu& menu, bool shown);

void openShop(Menu& menu);
void closeShop(Menu& menu);

// While a panel is open, only its own buttons act.
bool panelsAdmit(const MenuModes& modes, std::string_view button);

// Delivers the goods of an id.
void AnimInApp(Menu& menu, std::string_view what);

}  // namespace pelvaro
