#pragma once

#include <string>
#include <vector>

#include "bake/text/languages.h"
#include "bake/text/table.h"

namespace bake {

// Puts a language's texts in the game's order. Throws if one is missing, unknown, repeated or too long.
std::vector<std::string> arrangeTexts(const std::vector<Row>& rows, const Language& language);
// The same for the desktop's own texts, in the order of HostText.
std::vector<std::string> arrangeHostTexts(const std::vector<Row>& rows, const Language& language);

// Throws if a name is repeated or would not fit a ranking row, or if there are too few.
std::vector<std::string> checkedNames(const std::vector<Row>& rows);

}  // namespace bake
