/*
 * Reads the list of United Nations members from the CLDR table of which territory contains which,
 * and puts the codes in the lower case used here.
 */
#include "bake/geo/members.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace bake {

std::string countryCode(std::string isoCode) {
    for (char& letter : isoCode) letter = static_cast<char>(std::tolower(letter));
    return isoCode;
}

std::vector<std::string> readUnMembers(const Path& packages) {
    const auto file =
        nlohmann::json::parse(readFile(packages / "cldr-core/supplemental/territoryContainment.json"));
    // at() throws if a level of the table is missing, rather than giving an empty list.
    std::vector<std::string> members =
        file.at("supplemental").at("territoryContainment").at("UN").at("_contains");
    for (std::string& member : members) member = countryCode(member);
    return members;
}

}  // namespace bake
