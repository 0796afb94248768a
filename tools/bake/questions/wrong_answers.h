#pragma once

#include <vector>

#include "bake/questions/drafts.h"
#include "bake/questions/phrasebook.h"

namespace bake {

// Fills a draft up with fair wrong answers, which lie nearer the harder it is. The choice depends on the
// question's name and not on its place, so a new line in a table leaves nearly all other questions as they
// are.
Question withWrongAnswers(const Draft& draft, const World& world, const std::vector<Phrasebook>& books);

}  // namespace bake
