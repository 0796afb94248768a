#include "bake/questions/wrong_answers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "bake/geo/azimuthal.h"
#include "bake/questions/fairness.h"
#include "platform/base/random.h"

namespace bake {
namespace {

// Candidates are taken in the order of their cost: for lying far away, for being of another fame, and by
// chance.
constexpr std::array kCostPerDegree{1.5, 4.0, 10.0};  // by difficulty
constexpr double kOtherContinentDegrees = 15;
constexpr double kFarthestDegrees = 180;
constexpr int kFameCost = 45;
constexpr std::uint32_t kChanceCost = 100;

// Neighbours do not count as a continent apart: Russia is in Europe, but China is next door.
double degreesBetween(const std::string& here, const std::string& there, const World& world) {
    const Country& one = world.countries.at(here);
    const Country& other = world.countries.at(there);
    const bool apart =
        one.cldr.continent != other.cldr.continent && !world.arguable.has("borders", here, there);
    const MapPoint offset = Azimuthal(one.middle)(other.middle);
    return std::hypot(offset.x, offset.y) + (apart ? kOtherContinentDegrees : 0);
}

// In whole degrees, so that the last bits of a sine do not decide between two candidates.
double degreesBetween(const Thing& one, const Thing& other, const World& world) {
    double nearest = kFarthestDegrees;
    for (const std::string& here : one.countries) {
        for (const std::string& there : other.countries) {
            nearest = std::min(nearest, degreesBetween(here, there, world));
        }
    }
    return std::round(nearest);
}

// The end of a question that says best where on the globe it is set.
const Thing& settingOf(const Question& question, const World& world) {
    const bool bySubject =
        world.countries.contains(question.subject) || !world.countries.contains(question.right);
    return world.things.at(bySubject ? question.subject : question.right);
}

int costOf(const std::string& candidate, const Question& question, const World& world) {
    const Thing& thing = world.things.at(candidate);
    const auto level = static_cast<int>(question.difficulty);
    const double distance = degreesBetween(settingOf(question, world), thing, world);

    // The right answer should not stand out as the only famous one, nor an easy question offer obscure ones.
    const auto fame = static_cast<int>(thing.fame);
    const auto rightFame = static_cast<int>(world.things.at(question.right).fame);
    const int oddness = std::abs(fame - rightFame) + std::max(0, fame - level);

    const auto chance = static_cast<int>(pelvaro::stableHash(question.name() + candidate) % kChanceCost);
    return static_cast<int>(kCostPerDegree.at(level) * distance) + kFameCost * oddness + chance;
}

// Brazil's real and the riyal are one word in Arabic.
bool readsLikeAnAnswer(const std::string& candidate, const Question& question, const Phrasebook& book) {
    const auto readsAlike = [&](const std::string& answer) {
        return book.textOf(answer) == book.textOf(candidate);
    };
    return readsAlike(question.right) || std::ranges::any_of(question.wrong, readsAlike);
}

}  // namespace

Question withWrongAnswers(const Draft& draft, const World& world, const std::vector<Phrasebook>& books) {
    Question question = draft.question;
    std::vector<std::pair<int, std::string>> byCost;
    byCost.reserve(draft.candidates.size());
    for (const std::string& name : draft.candidates) byCost.emplace_back(costOf(name, question, world), name);
    std::ranges::sort(byCost);

    for (const auto& entry : byCost) {
        if (question.wrong.size() >= kWrongAnswers) break;
        const std::string& candidate = entry.second;
        const auto isTaken = [&](const Phrasebook& book) {
            return readsLikeAnAnswer(candidate, question, book);
        };
        if (!objectionTo(candidate, question, world) && std::ranges::none_of(books, isTaken)) {
            question.wrong.push_back(candidate);
        }
    }
    return question;
}

}  // namespace bake
