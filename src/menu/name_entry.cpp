#include "menu/name_entry.h"

#include "platform/runtime.h"

namespace pelvaro {

void NameEntry::open() {
    venue_.world.keyboard().open(venue_.player.name);
    isOpen_ = true;
}

void NameEntry::follow() {
    constexpr std::size_t kLongestName = 8;
    if (!isOpen_) return;
    const Keyboard& keyBoard = venue_.world.keyboard();
    if (!keyBoard.canceled) {
        venue_.player.name = firstCharacters(keyBoard.text, kLongestName);
        venue_.preferences.setString("name", venue_.player.name);
        venue_.showText("PlayerName", venue_.player.name);
        venue_.showText("P4/name", venue_.player.name);
    }
    if (keyBoard.active) return;
    isOpen_ = false;
    venue_.preferences.save();
}

}  // namespace pelvaro
