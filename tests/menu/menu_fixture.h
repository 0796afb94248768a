#pragma once

#include <gmock/gmock.h>

#include "menu/menu_script.h"
#include "services/services.h"
#include "support/test_world.h"

namespace pelvaro {

// The first scene and the menu, with every object that their scripts name and nothing to look at. Text number
// n of a language is its code's letters and n: "en16".
class MenuTest : public testing::Test, public TestWorld {
protected:
    MenuTest();

    // Opens the first scene, and answers the request for the date.
    void launch(const std::string& date = "5/3/2024/10/0");
    // Goes on through the play button to the end of the menu's intro.
    void enterMenu();
    void openMenu() {
        launch();
        enterMenu();
    }
    // Ends the run. The preferences stay.
    void quitRun();

    // Every button waits beside the screen, and is fetched to its middle for as long as it is pressed.
    void press(std::string_view button);
    void release();
    void tap(std::string_view button) {
        press(button);
        release();
    }
    void send(const std::string& method, const std::string& text = "");

    const MenuModes& modes() { return world().find("Main Camera")->tryGet<MenuScript>()->modes(); }
    std::string text(std::string_view path) { return world().find(path)->textInChildren().text; }
    bool isPlaying(std::string_view object, std::string_view clip) {
        return world().find(object)->animation().isPlaying(clip);
    }

    Progress progress;
    Services services;
    MenuHistory history;

private:
    ObjectRef pressed_;
    Vec3 pressedFrom_{0};
};

}  // namespace pelvaro
