/*
 * Judges whether questions are fair, first one by one and then as a whole. objectionTo weighs a
 * single wrong answer against the question and its other answers; faultsOfFacts runs it over the
 * wrong answers a question has and adds the checks on its subject and right answer. faultsOfBank
 * looks for repeats, thin files and landmarks crowded into few countries. Faults come back as
 * text, so that the caller can gather them all before it gives up.
 */
#include "bake/questions/fairness.h"

#include <algorithm>
#include <map>
#include <set>

namespace bake {
namespace {

using Faults = std::vector<std::string>;

constexpr std::size_t kFewestInFile = 20;
constexpr std::size_t kFewestLandmarkCountries = 30;
constexpr std::size_t kLandmarksPerRepeat = 5;  // no country is the answer to more than a fifth of a file

// Populations come from the countries' CLDR data, and other measures from the table of sizes. A
// name without a figure gives nothing, which objectionBySize turns into an objection.
std::optional<double> figureOf(const std::string& name, const Comparison& comparison, const World& world) {
    if (comparison.byPopulation) {
        if (world.countries.contains(name)) return world.countries.at(name).cldr.population;
    } else if (world.sizes.contains(name)) {
        return world.sizes.at(name);
    }
    return std::nullopt;
}

std::optional<std::string> objectionBySize(const std::string& answer, const Question& question,
                                           const World& world) {
    const auto comparison = std::ranges::find(kComparisons, question.frame, &Comparison::frame);
    // Questions that are not comparisons have no figures to weigh.
    if (comparison == kComparisons.end()) return std::nullopt;
    const std::optional<double> right = figureOf(question.right, *comparison, world);
    const std::optional<double> wrong = figureOf(answer, *comparison, world);
    if (!right || !wrong) return "cannot be compared with the right answer: a figure is missing";
    // The ratio is turned over for "smallest", so that above 1 always means that the right answer
    // wins. With a lead of 1.15, 240 against 200 gives 1.2 and passes, while 220 against 200 gives
    // 1.1 and is refused.
    const double lead = comparison->forLeast ? *wrong / *right : *right / *wrong;
    if (lead < comparison->lead) return "is not clearly beaten by the right answer";
    return std::nullopt;
}

bool needsCldr(const Question& question) {
    const auto topic = std::ranges::find(kTopics, question.topic, &Topic::name);
    // Topics outside the table, such as "flags" and "comparisons", have no entry and so need no
    // word from CLDR.
    return topic != kTopics.end() && topic->inCldr;
}

void checkCounts(Faults& faults, const std::vector<Question>& questions, const Category& category) {
    const auto require = [&](const std::string& what, std::size_t count, std::size_t fewest) {
        if (count < fewest) faults.push_back(what + ": fewer than " + std::to_string(fewest) + " questions");
    };
    // The category as a whole has its own minimum, apart from the one that each of its files must
    // reach below.
    require(std::string(category.key), std::ranges::count(questions, category.key, &Question::category),
            category.fewestQuestions);
    for (const Difficulty level : kDifficulties) {
        const auto isInFile = [&](const Question& question) { return question.isIn(category.key, level); };
        require(fileName(category.key, level), std::ranges::count_if(questions, isInFile), kFewestInFile);
    }
}

void checkLandmarkSpread(Faults& faults, const std::vector<Question>& questions) {
    std::set<std::string> countries;
    for (const Difficulty level : kDifficulties) {
        // The counts start afresh for each difficulty, since each has its own file, while the set
        // of countries above gathers over all of them.
        std::map<std::string, std::size_t> counts;
        std::size_t total = 0;
        for (const Question& question : questions) {
            if (!question.isIn(kLandmarkCategory, level)) continue;
            countries.insert(question.right);
            ++counts[question.right];
            ++total;
        }
        for (const auto& [country, count] : counts) {
            // In a file of 20 landmarks a country may be the answer 4 times, as 4 * 5 is 20; a
            // fifth time makes 25 and is reported.
            if (count * kLandmarksPerRepeat <= total) continue;
            faults.push_back(fileName(kLandmarkCategory, level) + ": " + country +
                             " is the answer too often");
        }
    }
    if (countries.size() < kFewestLandmarkCountries)
        faults.emplace_back("the landmarks are in too few countries");
}

}  // namespace

std::optional<std::string> objectionTo(const std::string& answer, const Question& question,
                                       const World& world) {
    const auto thing = world.things.find(answer);
    const auto right = world.things.find(question.right);
    // This has to come first: it makes sure that both names are known before their kinds are read.
    // An unknown name gets the same objection as one of the wrong kind.
    if (thing == world.things.end() || right == world.things.end() ||
        thing->second.kind != right->second.kind) {
        return "is not of the right answer's kind";
    }
    if (answer == question.right || answer == question.subject) return "is in the question already";
    // A picture question has no subject, so about() looks up its picture instead.
    if (world.arguable.has(question.topic, question.about(), answer)) return "could be right too";

    const auto isTwin = [&](const std::string& other) {
        // The answer may already stand among the question's wrong ones, as it does when
        // faultsOfFacts asks, and must not be taken for its own twin.
        return other != answer && world.twins.has(question.topic, answer, other);
    };
    if (isTwin(question.right) || std::ranges::any_of(question.wrong, isTwin)) return "meets its twin";
    return objectionBySize(answer, question, world);
}

Faults faultsOfFacts(const Question& question, const World& world) {
    Faults faults;
    if (question.wrong.size() != kWrongAnswers) faults.emplace_back("it needs three fair wrong answers");
    for (const std::string& answer : question.wrong) {
        if (const auto objection = objectionTo(answer, question, world))
            faults.push_back(answer + " " + *objection);
    }
    for (const std::string& name : {question.subject, question.right}) {
        const auto ban = world.neverAsk.find({question.topic, name});
        if (ban != world.neverAsk.end()) faults.push_back(name + " must not be asked: " + ban->second);
    }
    // The pair is looked up the way it is asked: for "country-of-language" the language comes
    // first and the country second.
    if (needsCldr(question) && !world.confirmed.has(question.topic, question.subject, question.right)) {
        faults.emplace_back("CLDR does not confirm it");
    }
    return faults;
}

Faults faultsOfBank(const std::vector<Question>& questions) {
    Faults faults;
    std::set<std::string> names;
    for (const Question& question : questions) {
        // A name is made of the frame, the subject or picture, and the right answer, so the same
        // fact asked from its other end is no repeat.
        if (!names.insert(question.name()).second) faults.push_back(question.name() + ": it is asked twice");
    }
    for (const Category& category : kCategories) checkCounts(faults, questions, category);
    checkLandmarkSpread(faults, questions);
    return faults;
}

}  // namespace bake
