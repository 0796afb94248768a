/*
 * Routes presses, keys and typed text either to the game's input or to its on-screen text entry.
 * Typing edits the keyboard's text at once, but accepting or cancelling is only noted in ending_
 * and carried out by afterFrame, which must run after each frame of the world. Until then isTyping
 * is already false, so further keys leave the text alone.
 */
#include "desktop/controls.h"

#include <utility>

#include "platform/base/strings.h"
#include "platform/components/text_layout.h"

namespace pelvaro {
void Controls::press(Vec2 point) {
    acceptText();
    pointerIsDown_ = true;
    world_.input().pressPointer(point);
}

void Controls::release() {
    // Passes on a release only if its press was passed on, and only once.
    if (std::exchange(pointerIsDown_, false)) world_.input().releasePointer();
}

void Controls::pressBack() {
    if (isTyping()) {
        // backIsDown_ stays false, so the release of this key is kept from the game as well.
        ending_ = Ending::Cancel;
        return;
    }
    backIsDown_ = true;
    world_.input().pressBack();
}

void Controls::releaseBack() {
    if (std::exchange(backIsDown_, false)) world_.input().releaseBack();
}

void Controls::type(std::string_view text) {
    if (!isTyping()) return;
    Keyboard& keyboard = world_.keyboard();
    // Selected text is replaced, but only once a character is accepted: a key that cannot be shown
    // leaves it as it was.
    std::u32string line = keyboard.selected ? U"" : decodeUtf8(keyboard.text);
    bool typed = false;
    for (const char32_t character : decodeUtf8(text)) {
        // The game's fonts draw the coin mark as a coin.
        const bool canBeShown =
            character >= U' ' && character != kCoinMark && world_.host().typeface.advance(character);
        if (!canBeShown || line.size() >= keyboard.longest) continue;
        line += character;
        typed = true;
    }
    if (!typed) return;
    keyboard.text = encodeUtf8(line);
    keyboard.selected = false;
}

void Controls::eraseLast() {
    Keyboard& keyboard = world_.keyboard();
    if (!isTyping()) return;
    if (keyboard.selected) {
        keyboard.text.clear();
    } else if (!keyboard.text.empty()) {
        // Counts characters and not bytes, so a letter of several bytes goes as a whole.
        keyboard.text = firstCharacters(keyboard.text, decodeUtf8(keyboard.text).size() - 1);
    }
    keyboard.selected = false;
}

void Controls::acceptText() {
    if (isTyping()) ending_ = Ending::Accept;
}

void Controls::afterFrame() {
    if (ending_ == Ending::Accept) world_.keyboard().accept();
    if (ending_ == Ending::Cancel) world_.keyboard().cancel();
    ending_ = Ending::None;
}

}  // namespace pelvaro
