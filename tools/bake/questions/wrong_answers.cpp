#include "bake/questions/wrong_answers.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "bake/questions/fairness.h"

namespace bake {
namespace {

enum class Distance { SameCountry, Neighbour, SameRegion, SameContinent, Far };

// Candidates are taken in the order of their cost, which is the sum of these three.
constexpr int kDistanceCost[3][5] = {
    {20, 40, 20, 0, 70},   // easy
    {0, 25, 15, 25, 170},  // medium
    {0, 0, 25, 100, 220},  // hard
};
constexpr int kFameCost = 45;
constexpr std::uint32_t kChanceCost = 100;

// FNV-1a with a final mix. Unlike std::hash it is the same everywhere.
std::uint32_t hashOf(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    hash = (hash ^ (hash >> 16)) * 0x85EBCA6BU;
    return hash ^ (hash >> 13);
}

Distance distanceBetween(const std::string& one, const std::string& other, const World& world) {
    if (one == other) return Distance::SameCountry;
    const CldrCountry& here = world.countries.at(one).cldr;
    const CldrCountry& there = world.countries.at(other).cldr;
    if (world.arguable.has("borders", one, other)) return Distance::Neighbour;
    if (here.region == there.region) return Distance::SameRegion;
    return here.continent == there.continent ? Distance::SameContinent : Distance::Far;
}

Distance distanceBetween(const Thing& one, const Thing& other, const World& world) {
    Distance nearest = Distance::Far;
    for (const std::string& here : one.countries) {
        for (const std::string& there : other.countries)
            nearest = std::min(nearest, distanceBetween(here, there, world));
    }
    return nearest;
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
    const auto distance = static_cast<int>(distanceBetween(settingOf(question, world), thing, world));

    // The right answer should not stand out as the only famous one, nor an easy question offer obscure ones.
    const auto fame = static_cast<int>(thing.fame);
    const auto rightFame = static_cast<int>(world.things.at(question.right).fame);
    const int oddness = std::abs(fame - rightFame) + std::max(0, fame - level);

    const auto chance = static_cast<int>(hashOf(question.name() + candidate) % kChanceCost);
    return kDistanceCost[level][distance] + kFameCost * oddness + chance;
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
