#pragma once

#include <array>
#include <string>

#include "platform/scene/object_ref.h"

namespace pelvaro {

enum class Hint { Continue, Helps, Traps, Crossroads, Attacked };

// The hints of the first match ever played.
class Tutorial {
public:
    explicit Tutorial(World& world);

    bool playTutorial = false;
    std::array<std::string, 5> tutorijali;  // the text of each Hint
    bool clickOnPower = false;              // the hint asks for a button, and all others wait
    bool removerTutorijal = false;          // it holds the countdown too
    bool FirstSlow = false;                 // the hint about the opponents' traps is yet to come
    bool stopTutorialSlow = false;          // it is showing

    void show(Hint hint);
    // Does nothing unless a hint is showing.
    void hide();
    // Sends away a hint that asks for a button, and lets all that waited for it go on.
    void release();

private:
    World& world_;
    ObjectRef bubble_;
    bool showing_ = false;
};

}  // namespace pelvaro
