/*
 * Keeps the numbers of the questions still to be asked, and the parsed question files of one
 * language. restore fills the bags from the preferences, or from the record count of the file;
 * callers then change them through bag, and saveLists writes them back. The bags and the cached
 * records are laid out alike, by difficulty and then category.
 */
#include "content/question_bags.h"

#include <numeric>

#include "content/language.h"
#include "content/number_list.h"
#include "content/xml_resource.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr std::string_view kBagsStored = "arList";
constexpr std::string_view kDopunaBagsStored = "arListDopuna";

// Easy and Flag give "easyFlagsList". Changing a part of it would lose sight of the bags already
// stored.
std::string bagKey(Difficulty difficulty, QuestionCategory category) {
    return difficultyWord(difficulty) +
           std::string(kCategoryNames.at(static_cast<std::size_t>(category)).bag) + "List";
}

// Numbers beyond the file are dropped when the file is read for a draw.
QuestionBag storedBag(World& world, const std::string& key) {
    const std::vector<std::optional<int>> pieces = splitNumbers(world.preferences().getString(key));
    QuestionBag bag;
    for (const std::optional<int>& number : pieces) {
        if (number && *number >= 0) bag.push_back(*number);
    }
    // Each dropped piece leaves the bag shorter than the list: "3|x|-1" has three pieces but gives
    // a bag of one.
    if (bag.size() < pieces.size()) world.log().warning("Repaired the stored " + inQuotes(key));
    return bag;
}

}  // namespace

void refill(QuestionBag& bag, std::size_t recordCount) {
    // Old contents are overwritten: a count of 3 gives 0, 1, 2 in order, and 0 leaves the bag
    // empty.
    bag.resize(recordCount);
    std::iota(bag.begin(), bag.end(), 0);
}

QuestionBag& QuestionBags::bag(Difficulty difficulty, QuestionCategory category) {
    return cell(bags_, difficulty, category);
}

void QuestionBags::restore(World& world, const Language& language) {
    // Without the flag, each call replaces the bags in memory by the stored ones, so changes must
    // go through saveLists before the next call.
    if (firstStart) return;
    firstStart = !world.preferences().has(kBagsStored);
    for (const QuestionCategory category : kQuestionCategories) {
        const bool isStored =
            world.preferences().has(category == QuestionCategory::Dopuna ? kDopunaBagsStored : kBagsStored);
        for (const Difficulty difficulty : kDifficulties) {
            QuestionBag& restored = bag(difficulty, category);
            restored = isStored ? storedBag(world, bagKey(difficulty, category)) : QuestionBag();
            if (!restored.empty()) continue;
            // Also reached by a stored bag that is used up or lost all its numbers to the repair.
            // It stays empty if the file gives no records.
            refill(restored, records(world.library(), language.folderCode(), difficulty, category).size());
        }
    }
}

const std::vector<XmlElement>& QuestionBags::records(const Library& library, std::string_view folderCode,
                                                     Difficulty difficulty, QuestionCategory category) {
    if (folderCode != recordsFolder_) {
        recordsFolder_ = folderCode;
        // Empties every cell, so elements reached through an earlier result of this method are
        // gone after a change of folder.
        records_ = {};
    }
    std::vector<XmlElement>& known = cell(records_, difficulty, category);
    if (known.empty()) known = readXmlList(library, questionFile(folderCode, difficulty, category));
    return known;
}

void QuestionBags::saveLists(Preferences& preferences) {
    for (const QuestionCategory category : kQuestionCategories) {
        for (const Difficulty difficulty : kDifficulties) {
            preferences.setString(bagKey(difficulty, category), joinNumbers(bag(difficulty, category)));
        }
    }
    // restore looks only for the presence of these markers, which is why they are set along with
    // the bags.
    preferences.setInt(kBagsStored, 1);
    preferences.setInt(kDopunaBagsStored, 1);
    preferences.save();
}

}  // namespace pelvaro
