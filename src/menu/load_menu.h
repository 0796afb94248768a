#pragma once

#include "menu/menu.h"
#include "platform/scene/script.h"

namespace pelvaro {

// Sits on the planet, which lives through all three scenes. Its clips change the scene: an event starts the
// load, and the clip waits until the new scene is there, so the planet moves on without a cut.
class LoadMenu : public Script {
public:
    LoadMenu(Object& object, Progress& progress, MenuHistory& history);

private:
    // The events of "Intro", from the first scene to the menu.
    void LoadMenuFunction();
    void LoadPauseToLoad();
    void LoadMenuFunction2();
    // Of "ZoomPlanet", into the match.
    void LoadPlayFunction();
    // Of "Vraca se u meni", back to the menu.
    void LoadMenuFunction3();

    Sequence waitForMenu();
    Sequence waitForPlay();
    void setSpeed(std::string_view clip, float speed);
    void drawOverScene();

    Progress& progress_;
    MenuHistory& history_;
};

}  // namespace pelvaro
