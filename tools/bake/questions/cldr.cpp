/*
 * Gathers facts and names from the CLDR packages. readCldrCountries joins the supplemental tables
 * by country code into a continent, a population, languages and currencies for each member of the
 * UN. readCldrNames gives one locale's names for countries, areas, languages and time-zone cities.
 * Values are mostly fetched with at(), so a missing entry throws and does not leave a gap in the
 * result.
 */
#include "bake/questions/cldr.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::json;
using Names = std::map<std::string, std::string>;

// Japanese has its own spelling for every time-zone city, so its list of zones is complete.
constexpr std::string_view kLocaleWithAllZones = "ja";

Json readSupplement(const Path& packages, const std::string& name) {
    return Json::parse(readFile(packages / "cldr-core/supplemental" / (name + ".json")))
        .at("supplemental")
        .at(name);
}

Json readLocale(const Path& package, std::string_view locale, const std::string& name) {
    return Json::parse(readFile(package / "main" / locale / (name + ".json")))
        .at("main")
        .at(std::string(locale));
}

Names readDisplayNames(const Path& packages, std::string_view locale, const std::string& list) {
    return readLocale(packages / "cldr-localenames-full", locale, list).at("localeDisplayNames").at(list);
}

// Zones are nested by area, and some areas have a further level, so this descends until it finds a
// city. Just the last part of a zone's name becomes the key: America/New_York is kept as
// "New_York".
void collectCities(const Json& zones, Names& cities) {
    for (const auto& [id, zone] : zones.items()) {
        if (zone.contains("exemplarCity")) {
            cities[id] = zone.at("exemplarCity");
        } else if (zone.is_object()) {
            collectCities(zone, cities);
        }
    }
}

Names readZoneCities(const Path& packages, std::string_view locale) {
    const Json file = readLocale(packages / "cldr-dates-full", locale, "timeZoneNames");
    Names cities;
    collectCities(file.at("dates").at("timeZoneNames").at("zone"), cities);
    return cities;
}

// A locale leaves out the cities that it spells like their zones.
std::string cityOf(std::string zone, const Names& cities) {
    // A city that is not listed is spelled like its zone, with spaces for underscores: "New_York"
    // becomes "New York".
    if (const auto city = cities.find(zone); city != cities.end()) return city->second;
    std::ranges::replace(zone, '_', ' ');
    return zone;
}

// The areas that contain each area, leaving out groupings such as the European Union.
Names readParents(const Json& containment) {
    Names parents;
    for (const auto& [area, entry] : containment.items()) {
        // Each area has room for one parent, and a later one replaces an earlier one. A grouping
        // let in here could therefore take the place of the true region.
        if (entry.contains("_grouping") || area.find("-status-") != std::string::npos) continue;
        for (const Json& part : entry.at("_contains")) parents[part] = area;
    }
    return parents;
}

// To CLDR the Americas are one continent.
std::string continentOf(const std::string& region, const Names& parents) {
    // Takes the region a country lies in, not the country. Western Europe, 155, yields its parent,
    // 150. A region whose parent is 019 yields 003, unless it is South America itself.
    const std::string americas = "019", northAmerica = "003", southAmerica = "005";
    if (parents.at(region) != americas) return parents.at(region);
    return region == southAmerica ? southAmerica : northAmerica;
}

void addLanguages(CldrCountry& country, const Json& languages, const Names& english) {
    for (const auto& [tag, use] : languages.items()) {
        // The script or region after the underscore is cut off, so "zh_Hant" is looked up as "zh".
        // Languages without an English name are left out.
        const auto name = english.find(tag.substr(0, tag.find('_')));
        if (name == english.end()) continue;
        country.spokenLanguages.insert(name->second);
        // The mere presence of a status counts, whatever kind it is. An official language is
        // listed among the spoken ones as well.
        if (use.contains("_officialStatus")) country.officialLanguages.insert(name->second);
    }
}

void addCurrencies(CldrCountry& country, const Json& history) {
    for (const Json& period : history) {
        for (const auto& [code, dates] : period.items()) {
            // A currency without an end date is still in use. A country may have several of these.
            if (!dates.contains("_to")) country.currencyCodes.insert(code);
        }
    }
}

}  // namespace

std::map<std::string, CldrCountry> readCldrCountries(const Path& packages) {
    const Json containment = readSupplement(packages, "territoryContainment");
    const Json territories = readSupplement(packages, "territoryInfo");
    const Json currencies = readSupplement(packages, "currencyData").at("region");
    const Names parents = readParents(containment);
    const Names areas = readDisplayNames(packages, "en", "territories");
    const Names languages = readDisplayNames(packages, "en", "languages");

    std::map<std::string, CldrCountry> countries;
    for (const auto& code : containment.at("UN").at("_contains").get<std::vector<std::string>>()) {
        CldrCountry& country = countries[code];
        // Two steps up the tree: from the country to its region, and from there to the continent,
        // whose code is then replaced by its English name.
        country.continent = areas.at(continentOf(parents.at(code), parents));
        // CLDR writes the number as text.
        country.population = std::stod(territories.at(code).at("_population").get<std::string>());
        addLanguages(country, territories.at(code).at("languagePopulation"), languages);
        addCurrencies(country, currencies.at(code));
    }
    return countries;
}

// The keys are country codes for countries and English names for all else. In German, "FR" leads
// to "Frankreich" and "French" to "Französisch". Since emplace keeps the first entry, a territory
// wins over a language or city with the same key, and a language over a city.
Names readCldrNames(const Path& packages, std::string_view locale) {
    Names names;
    for (const char* list : {"territories", "languages"}) {
        const Names english = readDisplayNames(packages, "en", list);
        for (const auto& [code, name] : readDisplayNames(packages, locale, list)) {
            // Two characters, the first a capital, make a country's code. The language "fr" and
            // the area "019" fail this test and go by their English names.
            const bool isCountry = code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z';
            if (english.contains(code)) names.emplace(isCountry ? code : english.at(code), name);
        }
    }
    const Names englishCities = readZoneCities(packages, "en");
    const Names cities = readZoneCities(packages, locale);
    // The locale's own list would lack the cities that it spells like their zones. The zones
    // therefore come from the complete list, whose own spellings are ignored, and cityOf finds the
    // English and the local name for each.
    for (const auto& [zone, unused] : readZoneCities(packages, kLocaleWithAllZones)) {
        names.emplace(cityOf(zone, englishCities), cityOf(zone, cities));
    }
    return names;
}

}  // namespace bake
