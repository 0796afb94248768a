#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/questions/world.h"

namespace bake {

// Why a name would be an unfair wrong answer beside the question's others, if it would.
std::optional<std::string> objectionTo(const std::string& answer, const Question& question,
                                       const World& world);

// What is wrong with a question in any language. Nothing, for a fair one.
std::vector<std::string> faultsOfFacts(const Question& question, const World& world);

// What is wrong with the questions taken together: too few, repeats, or too many landmarks in one country.
std::vector<std::string> faultsOfBank(const std::vector<Question>& questions);

}  // namespace bake
