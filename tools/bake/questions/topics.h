#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "bake/questions/question.h"

namespace bake {

enum class Kind { Country, Continent, City, Language, Currency, River, Sea, Place };

// A table of facts that each tie a subject to an object, and can be asked from either end.
struct Topic {
    std::string_view name;  // of the table too
    std::string_view category;
    Kind subjects;
    Kind objects;
    std::string_view askObject;   // the frame that names the subject
    std::string_view askSubject;  // the frame that names the object, if there is one
    bool inCldr = false;          // whether CLDR has to agree
};

inline constexpr std::array<Topic, 11> kTopics{{
    {"capitals", kCityCategory, Kind::Country, Kind::City, "capital-of-country", "country-of-capital"},
    {"cities", kCityCategory, Kind::City, Kind::Country, "country-of-city", ""},
    {"languages", kLanguageCategory, Kind::Country, Kind::Language, "language-of-country",
     "country-of-language", true},
    {"currencies", kMixedCategory, Kind::Country, Kind::Currency, "currency-of-country",
     "country-of-currency", true},
    {"continents", kMixedCategory, Kind::Country, Kind::Continent, "continent", "", true},
    {"borders", kMixedCategory, Kind::Country, Kind::Country, "neighbour", ""},
    {"rivers", kMixedCategory, Kind::River, Kind::Country, "country-of-river", "river-of-country"},
    {"riversides", kMixedCategory, Kind::City, Kind::River, "river-of-city", ""},
    {"river_mouths", kMixedCategory, Kind::River, Kind::Sea, "mouth-of-river", ""},
    {"coasts", kMixedCategory, Kind::Sea, Kind::Country, "country-of-sea", "sea-of-country"},
    {"places", kMixedCategory, Kind::Place, Kind::Country, "country-of-place", ""},
}};

// A question for the first of four by some measure.
struct Comparison {
    std::string_view frame;
    bool byPopulation;
    bool forLeast;
    double lead;  // the factor by which the right answer must beat the others, since sources differ
};

inline constexpr std::array<Comparison, 5> kComparisons{{
    {"largest", false, false, 1.15},
    {"smallest", false, true, 1.15},
    {"most-people", true, false, 1.15},
    {"highest", false, false, 1.05},
    {"longest", false, false, 1.2},
}};

struct Category {
    std::string_view key;
    std::size_t fewestQuestions;
};

inline constexpr std::array<Category, 6> kCategories{{
    {kCityCategory, 300},
    {kFlagCategory, 190},
    {kLandmarkCategory, 75},
    {kLanguageCategory, 120},
    {kMapCategory, 170},
    {kMixedCategory, 300},
}};

}  // namespace bake
