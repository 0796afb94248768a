#pragma once

#include <array>
#include <string>

#include "content/text_tables.h"
#include "menu/achievement_tiles.h"
#include "menu/font_layout.h"
#include "progress/tooltip.h"

namespace pelvaro {

// Every translated text of the menu. Each is reordered for Arabic as it is set, and at no other time.
class MenuTexts {
public:
    MenuTexts(Venue venue, const ScriptSettings& settings);

    // Sets them all, in the chosen language and in its layout.
    void setTexts();

    FontLayout layout;
    AchievementTiles tiles;
    std::array<std::string, kHelpTopics> pomocText;  // the help texts

private:
    std::string wrapped(const std::string& text, int width) const;
    void setLabels(const MenuTextTable& table) const;
    void setTiles(const MenuTextTable& table);

    Venue venue_;
    // These go with the energy pack's button, which is put away once the pack is owned.
    ObjectRef removeText_;
    ObjectRef en1_;
    ObjectRef en2_;
};

}  // namespace pelvaro
