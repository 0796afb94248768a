/*
 * Maps a help button's name to a topic number, and shows or hides one bubble by running its
 * "HelpHolder" animation forwards or backwards. The text and the position are set before the
 * animation starts.
 */
#include "progress/tooltip.h"

#include <algorithm>

#include "content/arabian_script.h"
#include "content/language.h"
#include "platform/runtime.h"

namespace pelvaro {

std::optional<int> helpTopicOfButton(std::string_view button) {
    // The order here is the topic number: "DugmeHelpTurbo" gives 2, and an unlisted name gives no
    // topic.
    constexpr std::array<std::string_view, kHelpTopics> kButtons{"DugmeHelpSlow",   "DugmeHelpStop",
                                                                 "DugmeHelpTurbo",  "DugmeHelpPitanje",
                                                                 "DugmeHelpCasino", "DugmeHelpKompas"};
    const auto* found = std::ranges::find(kButtons, button);
    if (found == kButtons.end()) return std::nullopt;
    return static_cast<int>(found - kButtons.begin());
}

void showTooltip(Object& holder, std::string text, Vec3 position) {
    setText(holder.textInChildren(), std::move(text));
    holder.setPosition(position);
    holder.animation().playForwards("HelpHolder");
}

void hideTooltip(Object& holder) { holder.animation().playBackwards("HelpHolder"); }

}  // namespace pelvaro
