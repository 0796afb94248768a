/*
 * Picks quiz questions at random from XML record lists while remembering which ones are still to
 * come. returnQuestion draws a category, and drawRecord takes a number out of the bag for that
 * difficulty and category and reads the record at that position. The bags are held by reference in
 * QuestionBags: onStart restores them in the scene "Play", draws change them in memory, and
 * saveLists hands them to the preferences.
 */
#include "content/xml_parser.h"

#include <algorithm>

#include "content/language.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

// Far more than a bank with any readable question needs.
constexpr int kMostDraws = 200;

// Of 100, five categories take 16 each, and the landmarks what is left.
QuestionCategory categoryOf(int draw) {
    constexpr std::size_t kShare = 16;
    // Draws 0 to 15 give index 0 and 64 to 79 give index 4. From 96 on the division gives 6, which
    // the cap pulls back to the last entry, where at() would throw.
    return kQuestionCategories.at(std::min(draw / kShare, kQuestionCategories.size() - 1));
}

Difficulty difficultyOf(int tezina) {
    if (tezina == 1) return Difficulty::Easy;
    return tezina == 2 ? Difficulty::Medium : Difficulty::Hard;
}

// The first field is not read, and only the last, the picture, may be empty.
std::optional<QuestionRecord> readRecord(const XmlElement& record, QuestionCategory category) {
    const std::vector<XmlElement>& fields = record.children;
    const auto isBlank = [](const XmlElement& field) { return field.text.empty(); };
    // Children 1 to 5 must have text and child 6 must exist, though it may be empty. Anything
    // after that is ignored.
    if (fields.size() < 7 || std::any_of(fields.begin() + 1, fields.begin() + 6, isBlank))
        return std::nullopt;
    return QuestionRecord{std::string(categoryKey(category)),
                          fields[1].text,
                          fields[2].text,
                          {fields[3].text, fields[4].text, fields[5].text},
                          fields[6].text};
}

}  // namespace

void XMLParser::onStart() {
    if (world().sceneName() == "Play") bags_.restore(world(), language_);
}

QuestionRecord XMLParser::returnQuestion(int tezina) {
    // The player's language comes first, then English. Each try draws a new category, so an empty
    // list or a malformed record costs one draw and not the whole question.
    for (const std::string_view folderCode : {language_.folderCode(), kEnglish}) {
        for (int draw = 0; draw < kMostDraws; ++draw) {
            if (auto record = drawRecord(folderCode, difficultyOf(tezina), drawCategory())) return *record;
        }
    }
    world().log().fault("No question can be read");
    // The caller gets a record even now, with nothing but its category filled in.
    return {.category = std::string(categoryKey(QuestionCategory::Dopuna))};
}

void XMLParser::saveLists() { bags_.saveLists(world().preferences()); }

// A category that comes a third time in a row is drawn again, once.
QuestionCategory XMLParser::drawCategory() {
    // For draws A, A, A the count goes 1, 2, 3: the third A is refused and the count starts again
    // from 0. If the next draw is A once more, it counts as 1 and is returned, so a run can still
    // grow longer than two.
    while (true) {
        const QuestionCategory category = categoryOf(world().random().range(0, 100));
        if (category != prethodniTipPitanja_) {
            prethodniTipPitanja_ = category;
            brojPrethodnihTipPitanja_ = 0;
        }
        if (++brojPrethodnihTipPitanja_ <= 2) return category;
        brojPrethodnihTipPitanja_ = 0;
    }
}

std::optional<QuestionRecord> XMLParser::drawRecord(std::string_view folderCode, Difficulty difficulty,
                                                    QuestionCategory category) {
    const std::vector<XmlElement>& records =
        bags_.records(world().library(), folderCode, difficulty, category);
    if (records.empty()) return std::nullopt;
    const std::string file = questionFile(folderCode, difficulty, category);

    QuestionBag& bag = bags_.bag(difficulty, category);
    // A bag is chosen by difficulty and category but not by language, so its numbers may come from
    // a longer list than this one. They must go before one is used as an index.
    if (std::erase_if(bag, [&](int number) { return number >= std::ssize(records); }) > 0) {
        world().log().warning("Dropped stored record numbers beyond the end of " + inQuotes(file));
    }
    if (bag.empty()) refill(bag, records.size());

    // Relies on range leaving out its upper bound, since begin() plus size() is no element. The
    // bag cannot be empty here.
    const auto drawn = bag.begin() + world().random().range(0, static_cast<int>(bag.size()));
    // Copied first, because erasing invalidates the iterator. The number is used up even if its
    // record proves malformed, so the next try moves on.
    const int number = *drawn;
    bag.erase(drawn);
    if (bag.empty()) refill(bag, records.size());

    std::optional<QuestionRecord> record = readRecord(records[number], category);
    if (!record)
        world().log().fault("Record " + std::to_string(number) + " of " + inQuotes(file) + " is malformed");
    return record;
}

}  // namespace pelvaro
