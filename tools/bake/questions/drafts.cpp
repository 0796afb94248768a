/*
 * Turns the fact tables into question drafts: first each topic's facts, asked from one end or
 * both, then flags, maps and landmarks, then comparisons. Drafts from topics and pictures carry a
 * pool of names and leave the wrong answers empty, while a comparison has its wrong answers in the
 * table and so needs no pool. Nothing is filtered here, so a pool can hold the right answer
 * itself.
 */
#include "bake/questions/drafts.h"

#include <algorithm>
#include <set>

#include "bake/geo/members.h"
#include "bake/questions/difficulty_cell.h"

namespace bake {
namespace {

using Names = std::vector<std::string>;

// Wrong answers come from the topic's own table: only there do we know all that is true of them.
struct Candidates {
    Names subjects;
    Names objects;
};

Candidates candidatesOf(const Topic& topic, const std::vector<Fact>& facts) {
    std::set<std::string> subjects;
    std::set<std::string> objects;
    for (const Fact& fact : facts) {
        subjects.insert(fact.subject);
        // Questions use a fact's first object alone, so later objects stay out of the pool unless
        // they are countries.
        objects.insert(fact.objects.front());
        if (topic.objects == Kind::Country) objects.insert(fact.objects.begin(), fact.objects.end());
    }
    // The sets leave each name once and in sorted order, whatever the order of the table's lines.
    return {{subjects.begin(), subjects.end()}, {objects.begin(), objects.end()}};
}

// The best trap for a capital is a larger city of the same country.
void addLargeCities(Draft& draft, const World& world) {
    for (const Fact& city : world.facts.at("cities")) {
        // The draft must be one that asks for a capital, since only there is the subject the
        // country. A city already in the pool is added again.
        if (city.objects.front() == draft.question.subject) draft.candidates.push_back(city.subject);
    }
}

void draftTopic(std::vector<Draft>& drafts, const World& world, const Topic& topic) {
    const std::vector<Fact>& facts = world.facts.at(topic.name);
    const Candidates candidates = candidatesOf(topic, facts);
    const auto ask = [&](Difficulty level, std::string_view frame, const std::string& subject,
                         const std::string& right) {
        return Question{topic.category, level, std::string(topic.name), std::string(frame), subject, right};
    };
    for (const Fact& fact : facts) {
        const std::string& object = fact.objects.front();
        if (fact.askObject) {
            drafts.push_back(
                {ask(*fact.askObject, topic.askObject, fact.subject, object), candidates.objects});
            if (topic.name == "capitals") addLargeCities(drafts.back(), world);
        }
        // From this end the object fills the frame and the subject is the right answer, so the
        // pool has to change sides as well.
        if (fact.askSubject) {
            drafts.push_back(
                {ask(*fact.askSubject, topic.askSubject, object, fact.subject), candidates.subjects});
        }
    }
}

void draftPictures(std::vector<Draft>& drafts, const World& world, const std::vector<Row>& landmarks) {
    Names countries;
    std::map<std::string, std::string> countryOfCode;
    // Both collections must be complete before the first question, because each draft copies the
    // whole list of countries.
    for (const auto& [name, country] : world.countries) {
        countries.push_back(name);
        countryOfCode[countryCode(country.code)] = name;
    }
    const auto ask = [&](std::string_view category, Difficulty level, const std::string& frame,
                         const std::string& country, const std::string& picture) {
        // The topic is the frame with an "s", as in "flags" for "flag". The subject stays empty,
        // so about() falls back on the picture.
        drafts.push_back({{category, level, frame + "s", frame, "", country, {}, picture}, countries});
    };

    for (const auto& [name, country] : world.countries) {
        if (country.flag) ask(kFlagCategory, *country.flag, "flag", name, countryCode(country.code));
        if (country.map) ask(kMapCategory, *country.map, "map", name, countryCode(country.code));
    }
    for (const Row& row : landmarks) {
        // Checked before the lookup below, so that an unknown code is reported with its row.
        if (!countryOfCode.contains(row.at(1))) row.fail(row.at(1) + " is not the code of a country");
        ask(kLandmarkCategory, difficultyAt(row, 2), "landmark", countryOfCode.at(row.at(1)), row.at(0));
    }
}

Question comparisonOf(const Row& row) {
    if (std::ranges::find(kComparisons, row.at(0), &Comparison::frame) == kComparisons.end()) {
        row.fail(row.at(0) + " is not a comparison");
    }
    // The columns are the comparison, the right answer, the wrong answers parted by commas, and
    // the difficulty.
    return {kMixedCategory, difficultyAt(row, 3), "comparisons", row.at(0), "",
            row.at(1),      split(row.at(2), ',')};
}

}  // namespace

std::vector<Draft> draftQuestions(const Folders& folders, const World& world) {
    std::vector<Draft> drafts;
    for (const Topic& topic : kTopics) draftTopic(drafts, world, topic);
    draftPictures(drafts, world, readTable(landmarkTable(folders)));
    for (const Row& row : readTable(factTable(folders, "comparisons"))) drafts.push_back({comparisonOf(row)});
    return drafts;
}

Path landmarkTable(const Folders& folders) { return folders.data() / "facts/landmarks.tsv"; }

}  // namespace bake
