#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/object.h"

// The bubbles that explain a help button or an achievement for as long as it is pressed.
namespace pelvaro {

inline constexpr int kHelpTopics = 6;

// Which of the help texts a button shows: slow, stop, turbo, remove, casino, compass.
std::optional<int> helpTopicOfButton(std::string_view button);

// The text is reordered here, once.
void showTooltip(Object& holder, std::string text, Vec3 position);
void hideTooltip(Object& holder);

}  // namespace pelvaro
