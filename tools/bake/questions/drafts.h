#pragma once

#include <string>
#include <vector>

#include "bake/questions/world.h"

namespace bake {

// A question that may still lack its wrong answers, and the names to choose them from.
struct Draft {
    Question question;
    std::vector<std::string> candidates;
};

// Every question that the tables ask for, in the order of their lines.
std::vector<Draft> draftQuestions(const Folders& folders, const World& world);

Path landmarkTable(const Folders& folders);

}  // namespace bake
