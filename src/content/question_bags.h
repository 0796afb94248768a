#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "content/question.h"
#include "platform/base/xml.h"

namespace pelvaro {

class Language;
class Library;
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

    // The records of a question file, or none if it cannot be read, which is named. Those of one language are
    // kept for the run, as a draw would otherwise read and parse a whole file; those of another language
    // replace them. A file that cannot be read is tried again each time.
    const std::vector<XmlElement>& records(const Library& library, std::string_view folderCode,
                                           Difficulty difficulty, QuestionCategory category);

    bool firstStart = false;  // the bags were filled from the files in this run, so those in memory hold

private:
    template <class Each>
    using Table = std::array<std::array<Each, kQuestionCategories.size()>, kDifficulties.size()>;
    template <class Each>
    static Each& cell(Table<Each>& table, Difficulty difficulty, QuestionCategory category) {
        return table.at(static_cast<std::size_t>(difficulty)).at(static_cast<std::size_t>(category));
    }

    Table<QuestionBag> bags_;
    std::string recordsFolder_;
    Table<std::vector<XmlElement>> records_;  // empty where not read yet
};

}  // namespace pelvaro
