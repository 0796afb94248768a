/*
 * Compares the name under the pointer at the press with the one at the release and hands out a tap
 * when they agree; takePress has to run earlier than takeTap, since it stores that name.
 */
#include "menu/menu_pointer.h"

#include <utility>

namespace pelvaro {

void MenuPointer::beginFrame() {
    if (!input_.GetMouseButton(0)) feedback_.release();
}

ObjectRef MenuPointer::takePress() {
    if (!input_.GetMouseButtonDown(0)) return {};
    ObjectRef pressed = input_.pick(venue_.world);
    clickedOn_ = pressed ? pressed->name() : "";
    return pressed;
}

std::optional<std::string> MenuPointer::takeTap() {
    if (!input_.GetMouseButtonUp(0) || input_.RaycastFunct(venue_.world) != clickedOn_) return std::nullopt;
    return std::exchange(clickedOn_, "");
}

void MenuPointer::AnimateButton(Object& button) {
    const std::string& name = button.name();
    // These three still get their taps; they only go without the click and the shrinking.
    if (name == "Leaderbord pozadina" || name == "PlayerName" || name == "Gameplay pticica") return;
    venue_.playSound("clickSound");
    feedback_.press(button);
}

}  // namespace pelvaro
