#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "bake/core/files.h"

namespace bake {

// What CLDR says of a country. Continents and languages go by their English names.
struct CldrCountry {
    std::string continent;
    double population = 0;
    std::set<std::string> spokenLanguages;
    std::set<std::string> officialLanguages;
    std::set<std::string> currencyCodes;
};

// The members of the United Nations, by ISO code.
std::map<std::string, CldrCountry> readCldrCountries(const Path& packages);

// A locale's names of countries by ISO code, and of continents, languages and time-zone cities by English
// name.
std::map<std::string, std::string> readCldrNames(const Path& packages, std::string_view locale);

}  // namespace bake
