#include "desktop/controls.h"

#include <utility>

#include "platform/base/strings.h"

namespace pelvaro {
namespace {

constexpr std::size_t kLongestLine = 24;

}  // namespace

void Controls::press(Vec2 point) {
    acceptText();
    pointerIsDown_ = true;
    world_.input().pressPointer(point);
}

void Controls::release() {
    if (std::exchange(pointerIsDown_, false)) world_.input().releasePointer();
}

void Controls::pressBack() {
    if (isTyping()) {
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
    std::u32string line = decodeUtf8(world_.keyboard().text);
    for (const char32_t character : decodeUtf8(text)) {
        const bool canBeShown = character >= U' ' && world_.host().typeface.advance(character);
        if (canBeShown && line.size() < kLongestLine) line += character;
    }
    world_.keyboard().text = encodeUtf8(line);
}

void Controls::eraseLast() {
    std::string& text = world_.keyboard().text;
    if (isTyping() && !text.empty()) text = firstCharacters(text, decodeUtf8(text).size() - 1);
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
