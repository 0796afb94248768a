#pragma once

#include "platform/scene/object_ref.h"
#include "progress/press_feedback.h"

namespace pelvaro {

class InputShim;
struct Match;

// The pointer and the back key, as the sections of the modal chain read them.
class Taps {
public:
    // What a release must hit for the tap to count.
    enum class Rule { Anything, SameName, SameObject };

    Taps(const InputShim& input, const Match& match) : input_(input), match_(match) {}

    // What was pressed last. They are never cleared, so a release may follow a press of another section.
    ObjectRef clickedOn;      // in most sections
    ObjectRef clickedOn2;     // at the crossroads
    ObjectRef clickedOn3;     // on the slot machine
    ObjectRef clickedOnAdds;  // while the house advert is out

    bool pressed() const;
    bool released() const;
    bool back() const;

    // What is under the pointer. While the pause menu is open, only its own buttons are.
    ObjectRef RaycastFunct() const;
    // Clicks, and shrinks the button until the pointer is released.
    void AnimateButton(Object& button);
    void letGo() { feedback_.release(); }

    // The two halves of a tap. `hit` is empty unless this frame's release counts.
    void press(ObjectRef& pressedObject);
    ObjectRef hit(const ObjectRef& pressedObject, Rule rule) const;
    ObjectRef tap(ObjectRef& pressedObject, Rule rule);

private:
    const InputShim& input_;
    const Match& match_;
    PressFeedback feedback_{PressFeedback::kMatchStyle};
};

}  // namespace pelvaro
