/*
 * Turns the pointer and the back key into presses and taps. A press stores the object under the
 * pointer in a slot chosen by the caller, and a later release is compared with that slot under the
 * caller's rule. Both halves find their object through RaycastFunct, so the pause menu's filter
 * applies to each.
 */
#include "match/taps.h"

#include <algorithm>

#include "platform/runtime.h"
#include "services/input.h"
#include "turns/match.h"

namespace pelvaro {
namespace {

// A new pause menu button must be added here unless its name contains "DugmeHelp"; otherwise it
// can't be tapped while profilOut is set.
bool belongsToPauseMenu(std::string_view name) {
    constexpr std::array kButtons{"Dugme muzika",      "Dugme sound",       "Dugme main",
                                  "Dugme back profil", "Dugme leaderboard", "Leaderbord pozadina",
                                  "Inapp dugme"};
    return contains(name, "DugmeHelp") || std::ranges::count(kButtons, name) > 0;
}

}  // namespace

bool Taps::pressed() const { return input_.GetMouseButtonDown(0); }

bool Taps::released() const { return input_.GetMouseButtonUp(0); }

bool Taps::back() const { return input_.GetKeyUp(kBackKey); }

ObjectRef Taps::RaycastFunct() const {
    ObjectRef picked = input_.pick(match_.world);
    if (picked && match_.modes.profilOut && !belongsToPauseMenu(picked->name())) return {};
    return picked;
}

void Taps::AnimateButton(Object& button) {
    // This object gets no click or shrinking, though press has already recorded it.
    if (button.name() == "Leaderbord pozadina") return;
    match_.playSound("clickSound");
    feedback_.press(button);
}

void Taps::press(ObjectRef& pressedObject) {
    if (!pressed()) return;
    // A press on empty space empties the slot, so the object pressed before it can't match the
    // next release.
    pressedObject = RaycastFunct();
    if (pressedObject) AnimateButton(*pressedObject);
}

ObjectRef Taps::hit(const ObjectRef& pressedObject, Rule rule) const {
    if (!released()) return {};
    ObjectRef picked = RaycastFunct();
    // Under Anything the pressed object isn't looked at. If two objects share a name, pressing one
    // and releasing on the other passes SameName but not SameObject.
    if (!picked || rule == Rule::Anything) return picked;
    if (!pressedObject) return {};
    const bool same =
        rule == Rule::SameName ? picked->name() == pressedObject->name() : picked == pressedObject;
    return same ? picked : ObjectRef();
}

ObjectRef Taps::tap(ObjectRef& pressedObject, Rule rule) {
    press(pressedObject);
    return hit(pressedObject, rule);
}

}  // namespace pelvaro
