#pragma once

#include "menu/achievements_drag.h"
#include "menu/menu_buttons.h"
#include "menu/name_entry.h"

namespace pelvaro {

class MenuPointer;

// A frame of the menu while no dialog has the input: the main view, the options, the achievements and the
// panels.
class MenuScreens {
public:
    explicit MenuScreens(Menu& menu) : menu_(menu), nameEntry_(menu.venue), buttons_(menu, nameEntry_) {}

    void run(MenuPointer& pointer);

private:
    void press(Object& pressed, MenuPointer& pointer);
    void openTooltip(bool isAchievement, std::string text, Vec3 position);
    void closeTooltip();
    ObjectRef tooltipHolder() const;
    void goBack();

    Menu& menu_;
    NameEntry nameEntry_;
    MenuButtons buttons_;
    AchievementsDrag drag_;
};

}  // namespace pelvaro
