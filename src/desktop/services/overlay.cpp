/*
 * Shows toasts and the line for typed text on top of the game. A toast waits in toast_ until
 * update() puts it on the prefab and plays its animation; the input line follows the state of the
 * keyboard, and inputLineIsOut_ remembers whether it was open in the last frame.
 */
#include "desktop/services/overlay.h"

#include "content/joined_arabic.h"
#include "platform/runtime.h"

namespace pelvaro {

Object& Overlay::part(World& world, std::string_view name) {
    // Kept across scenes, so that a change of scene does not take the overlay away.
    if (!root_) {
        root_ = world.instantiate("HostOverlay");
        world.keepAcrossScenes(*root_);
    }
    // The name must be that of a child of the prefab, as the result is used unchecked.
    return *root_->child(name);
}

void Overlay::update(World& world, const Language& language) {
    if (toast_) {
        // Emptied as it is read, so that each toast starts its animation once.
        const auto said = *std::exchange(toast_, std::nullopt);
        const auto* own = std::get_if<OwnToast>(&said);
        Object& toast = part(world, "HostToast");
        toast.textInChildren().text =
            own ? phrases_.say(own->text, language, world.library(), own->name) : std::get<std::string>(said);
        toast.animation().playForwards("show");
    }
    updateInputLine(world, language);
}

void Overlay::updateInputLine(World& world, const Language& language) {
    const Keyboard& keyboard = world.keyboard();
    // In the frame after the keyboard closes this does not return yet, so that "close" can be
    // played.
    if (!keyboard.active && !inputLineIsOut_) return;

    Object& line = part(world, "HostInputLine");
    if (keyboard.active && !inputLineIsOut_) {
        line.child("HostInputHint")->text().text =
            phrases_.say(HostText::TypeYourName, language, world.library());
    }
    if (keyboard.active != inputLineIsOut_) line.animation().playForwards(keyboard.active ? "open" : "close");
    inputLineIsOut_ = keyboard.active;

    TextMesh& typed = line.child("HostTyped")->text();
    typed.text = inDrawingOrder(keyboard.text);
    // Without text there is nothing to measure, and the caret stands at 0.
    const Rect bounds = typed.text.empty() ? Rect{} : typed.layout().bounds;
    // Where the next letter goes.
    const float caret = readsRightToLeft(keyboard.text) ? bounds.min.x : bounds.max.x;
    typed.object().child("HostCaret")->setLocalPosition({caret, 0, 0});
    // What the first key will replace stands out.
    Object& selection = *typed.object().child("HostSelection");
    selection.opacity = keyboard.selected && !typed.text.empty() ? 1 : 0;
    // Bounds from 1 to 5 give a centre of 3 and a scale of 4. The depth stays as it was.
    selection.setLocalPosition({(bounds.min.x + bounds.max.x) / 2, 0, selection.localPosition().z});
    selection.setLocalScale({bounds.max.x - bounds.min.x, 1, 1});
}

}  // namespace pelvaro
