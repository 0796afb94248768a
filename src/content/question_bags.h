#pragma once

#include <array>
#include <vector>

#include "content/question.h"

namespace pelvaro {

class Language;
class Preferences;
class World;

// The numbers of a file's records that have not been asked yet. Record n is the same in every language.
using QuestionBag = std::vector<int>;

// Puts all of a file's records back.
void refill(QuestionBag& bag, std::size_t recordCount);

// One bag for each difficulty and category. They are stored, so that no question comes again, from one run to
// the next, until its bag is used up.
class QuestionBags {
public:
    QuestionBag& bag(Difficulty difficulty, QuestionCategory category);

    // As a match starts: takes the stored bags, or full ones where none are stored.
    void restore(World& world, const Language& language);
    // Stores every bag, and saves the store.
    void saveLists(Preferences& preferences);

    bool firstStart = false;  // the bags were filled from the files in this run, so those in memory hold

private:
    std::array<std::array<QuestionBag, kQuestionCategories.size()>, kDifficulties.size()> bags_;
};

}  // namespace pelvaro
