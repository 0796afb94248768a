/*
 * Reads the question tables into one World and checks them against each other on the way in.
 * Countries come first, joined with their CLDR facts and a position on the map, because currencies
 * are matched against them and later tables are refused when they name a country that is not
 * there. Each line of a topic then becomes a Fact, feeds the arguable ties and adds to what is
 * known of the things it names.
 */
#include "bake/questions/world.h"

#include <algorithm>

#include "bake/geo/azimuthal.h"
#include "bake/geo/members.h"
#include "bake/questions/difficulty_cell.h"

namespace bake {
namespace {

void addCountry(World& world, const Row& row, const std::map<std::string, CldrCountry>& cldr,
                const Atlas& atlas) {
    const std::string& name = row.at(0);
    const auto known = cldr.find(row.at(1));
    // This relies on fail() not returning, since the next line dereferences the iterator.
    if (known == cldr.end()) row.fail(row.at(1) + " is not a member of the United Nations");
    const CldrCountry& facts = known->second;
    const LonLat middle = middleOf(homelandOf(atlas.country(countryCode(row.at(1)))));
    world.countries[name] = {row.at(1), facts, middle, difficultyIfAsked(row, 3), difficultyIfAsked(row, 4)};
    // A country is at home in itself, so distances are measured for it as for any other thing.
    world.things[name] = {Kind::Country, difficultyAt(row, 2), {name}};

    world.confirmed.add("continents", name, facts.continent);
    for (const std::string& language : facts.officialLanguages)
        world.confirmed.add("languages", name, language);
    // Spoken languages are only arguable: they rule out a wrong answer but do not vouch for a
    // right one.
    for (const std::string& language : facts.spokenLanguages) world.arguable.add("languages", name, language);
}

void addCurrency(World& world, const Row& row) {
    // One line may list several codes for one currency name. Each country that uses one of them is
    // tied to that name, so the countries must have been read before.
    for (const std::string& code : split(row.at(1), ',')) {
        for (const auto& [name, country] : world.countries) {
            if (!country.cldr.currencyCodes.contains(code)) continue;
            world.confirmed.add("currencies", name, row.at(0));
            world.arguable.add("currencies", name, row.at(0));
        }
    }
}

void requireCountry(const World& world, const Row& row, const std::string& name) {
    if (!world.countries.contains(name)) row.fail(name + " is not in countries.tsv");
}

// A thing is as well known as the easiest question about it is easy.
void addThing(World& world, const Row& row, const std::string& name, Kind kind, const Fact& fact) {
    // Countries have their fame and home from countries.tsv already, and facts must not change
    // them.
    if (kind == Kind::Country) return;
    // An entry that exists is kept, so a thing named in several facts gathers its fame and
    // countries from all of them.
    Thing& thing = world.things.try_emplace(name, Thing{kind}).first->second;
    if (thing.kind != kind) row.fail(name + " is something else in another table");
    // A new thing starts out as Hard. A fact that is asked neither way counts as Medium, so it
    // still lowers the thing from Hard to Medium, but leaves an Easy one as it is.
    thing.fame = std::min(thing.fame, fact.askObject.value_or(fact.askSubject.value_or(Difficulty::Medium)));
    // Whichever end of the fact is a country becomes a home of the thing. If neither is, the set
    // gains nothing.
    for (const std::string& end : {fact.subject, fact.objects.front()}) {
        if (world.countries.contains(end)) thing.countries.insert(end);
    }
}

void addFact(World& world, const Row& row, const Topic& topic) {
    Fact fact{row.at(0), split(row.at(1), ','), difficultyIfAsked(row, 2)};
    // Where the topic has no askSubject, the fourth column is not read and the difficulty stays
    // unset.
    if (!topic.askSubject.empty()) fact.askSubject = difficultyIfAsked(row, 3);

    if (topic.subjects == Kind::Country) requireCountry(world, row, fact.subject);
    for (const std::string& object : fact.objects) {
        if (topic.objects == Kind::Country) requireCountry(world, row, object);
        world.arguable.add(topic.name, fact.subject, object);
    }
    addThing(world, row, fact.subject, topic.subjects, fact);
    // Only the first object becomes a thing. The others were merely tied as arguable above.
    addThing(world, row, fact.objects.front(), topic.objects, fact);
    // Moved last, because the calls above still read the fact.
    world.facts[topic.name].push_back(std::move(fact));
}

void addTwinFlags(World& world, const Row& row) {
    const std::vector<std::string> group = split(row.at(0), ',');
    for (const std::string& one : group) {
        requireCountry(world, row, one);
        // Ties every pair in the group, and each name with itself. Three names make nine calls but
        // leave six entries, as the set drops the mirrored ones.
        for (const std::string& other : group) world.twins.add("flags", one, other);
    }
}

void addLookalikes(World& world, const Row& row) {
    for (const std::string& country : split(row.at(1), ',')) {
        requireCountry(world, row, country);
        world.arguable.add("landmarks", row.at(0), country);
    }
}

void addSize(World& world, const Row& row) {
    // Digits only, so a sign, a decimal point or an exponent is refused: "12000" passes, "1.5"
    // does not.
    if (row.at(1).find_first_not_of("0123456789") != std::string::npos)
        row.fail(row.at(1) + " is not a number");
    world.sizes[row.at(0)] = std::stod(row.at(1));
}

}  // namespace

void Ties::add(std::string_view topic, const std::string& one, const std::string& other) {
    // The smaller name goes first, so ("Peru", "Chad") and ("Chad", "Peru") are one entry. has()
    // must sort in the same way.
    ties_.emplace(topic, std::min(one, other), std::max(one, other));
}

bool Ties::has(std::string_view topic, const std::string& one, const std::string& other) const {
    return ties_.contains({std::string(topic), std::min(one, other), std::max(one, other)});
}

Path factTable(const Folders& folders, std::string_view name) {
    return folders.data() / "facts/questions" / (std::string(name) + ".tsv");
}

World readWorld(const Folders& folders) {
    const auto rows = [&](std::string_view table) { return readTable(factTable(folders, table)); };
    const std::map<std::string, CldrCountry> cldr = readCldrCountries(folders.packages);
    const Atlas atlas = readAtlas(folders.packages);

    World world;
    for (const Row& row : rows("countries")) addCountry(world, row, cldr, atlas);
    for (const Row& row : rows("currency_codes")) addCurrency(world, row);
    for (const Topic& topic : kTopics) {
        // The keys of world.facts are views, so the topic names they show must outlive the World.
        for (const Row& row : rows(topic.name)) addFact(world, row, topic);
    }
    for (const Row& row : rows("twin_flags")) addTwinFlags(world, row);
    for (const Row& row : rows("lookalikes")) addLookalikes(world, row);
    for (const Row& row : rows("sizes")) addSize(world, row);
    for (const Row& row : rows("never_ask")) world.neverAsk[{row.at(0), row.at(1)}] = row.at(2);
    return world;
}

}  // namespace bake
