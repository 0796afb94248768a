#pragma once

#include <optional>
#include <string>

#include "progress/press_feedback.h"
#include "progress/venue.h"
#include "services/input.h"

namespace pelvaro {

// Makes taps of presses and releases. The menu knows objects by their names: a tap is a release over the name
// that was pressed.
class MenuPointer {
public:
    MenuPointer(Venue venue, const InputShim& input) : venue_(venue), input_(input) {}

    // Once a frame, whoever has the input: a release lets go of the button that was pressed in.
    void beginFrame();

    // If there is a press in this frame, remembers it and returns the object under it, if any.
    ObjectRef takePress();
    // The name that has been tapped in this frame. It is empty for a tap on nothing.
    std::optional<std::string> takeTap();
    bool isBackKeyReleased() const { return input_.GetKeyUp(kBackKey); }

    // Clicks, and shrinks the button until the release.
    void AnimateButton(Object& button);

private:
    Venue venue_;
    const InputShim& input_;
    std::string clickedOn_;
    PressFeedback feedback_{PressFeedback::kMenuStyle};
};

}  // namespace pelvaro
