#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "bake/core/plan.h"
#include "bake/geo/atlas.h"
#include "bake/questions/cldr.h"
#include "bake/questions/topics.h"

namespace bake {

// Pairs of names, in either order, each under a topic.
class Ties {
public:
    void add(std::string_view topic, const std::string& one, const std::string& other);
    bool has(std::string_view topic, const std::string& one, const std::string& other) const;

private:
    std::set<std::tuple<std::string, std::string, std::string>> ties_;
};

struct Country {
    std::string code;
    CldrCountry cldr;
    LonLat middle;
    std::optional<Difficulty> flag;  // none if it is not asked
    std::optional<Difficulty> map;
};

// Anything that can be a subject or an answer.
struct Thing {
    Kind kind = Kind::Country;
    Difficulty fame = Difficulty::Hard;  // how hard it is to have heard of it
    std::set<std::string> countries;     // where it is at home
};

// A line of a topic's table.
struct Fact {
    std::string subject;
    std::vector<std::string> objects;  // only the first is asked; the others are just never wrong answers
    std::optional<Difficulty> askObject;
    std::optional<Difficulty> askSubject;
};

// Everything that the questions are made from and checked against, by English name.
struct World {
    std::map<std::string, Country> countries;
    std::map<std::string, Thing> things;
    std::map<std::string_view, std::vector<Fact>> facts;  // by topic
    std::map<std::string, double> sizes;
    Ties arguable;   // what is true, or close enough to make an unfair wrong answer
    Ties confirmed;  // what CLDR vouches for
    Ties twins;      // what must not meet in one question
    std::map<std::pair<std::string, std::string>, std::string> neverAsk;  // the reason, by topic and name
};

// Throws std::runtime_error, naming the line of a table that makes no sense.
World readWorld(const Folders& folders);

Path factTable(const Folders& folders, std::string_view name);

}  // namespace bake
