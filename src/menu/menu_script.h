#pragma once

#include "menu/house_banner.h"
#include "menu/menu.h"
#include "menu/menu_pointer.h"
#include "menu/menu_screens.h"
#include "platform/scene/script.h"

namespace pelvaro {

// The controller of the scene "Menu". It hands each hook and message on to the section whose matter it is.
class MenuScript : public Script {
public:
    MenuScript(Object& object, const ScriptSettings& settings, Progress& progress, InputShim& input,
               MenuHistory& history);

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPauseChanged(bool pauseStatus) override;

    const MenuModes& modes() const { return menu_.modes; }

private:
    void exposeMethods();

    Venue venue_;
    Menu menu_;
    MenuPointer pointer_{venue_, menu_.input};
    HouseBanner banner_{menu_};
    MenuScreens screens_{menu_};
};

}  // namespace pelvaro
