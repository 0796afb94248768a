#pragma once

#include <functional>
#include <map>
#include <string>

#include "menu/menu.h"
#include "menu/name_entry.h"
#include "menu/road_to_match.h"

namespace pelvaro {

// What each button of the menu's screens does.
class MenuButtons {
public:
    MenuButtons(Menu& menu, NameEntry& nameEntry);

    void tap(Object& button);

private:
    void addMainView();
    void addOptions();
    void addPanels(NameEntry& nameEntry);
    void tapBird();

    Menu& menu_;
    Venue venue_;
    RoadToMatch road_;
    std::map<std::string, std::function<void()>> actions_;
    int pticicaClick_ = 0;  // taps on the bird
};

}  // namespace pelvaro
