#include "menu/name_entry.h"

#include "content/joined_arabic.h"
#include "platform/runtime.h"

namespace pelvaro {

namespace {

// One fewer than an account's first name keeps at a login.
constexpr std::size_t kLongestName = 8;

}  // namespace

void NameEntry::open() {
    before_ = venue_.player.name;
    venue_.world.keyboard().open(venue_.player.name, kLongestName);
    isOpen_ = true;
}

void NameEntry::follow() {
    if (!isOpen_) return;
    const Keyboard& keyBoard = venue_.world.keyboard();
    if (!keyBoard.canceled) show(firstCharacters(keyBoard.text, kLongestName));
    if (keyBoard.active) return;
    isOpen_ = false;
    // The name may be empty while it is typed, but a player is not left without one.
    if (trim(venue_.player.name).empty()) {
        venue_.world.log().warning("A blank name is not taken; the name stays " + before_);
        show(before_);
    }
    venue_.preferences.save();
}

void NameEntry::show(const std::string& name) const {
    venue_.player.name = name;
    venue_.preferences.setString("name", name);
    const std::string drawn = inDrawingOrder(name);
    venue_.showText("PlayerName", drawn);
    venue_.showText("P4/name", drawn);
}

}  // namespace pelvaro
