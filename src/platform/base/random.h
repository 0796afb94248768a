#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string_view>

namespace pelvaro {

// The same seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    // From `low` up to, but not including, `high`. An empty range gives `low`.
    int range(int low, int high);
    float range(float low, float high);

    // Makes the next integer draws give these values, whatever their range.
    void script(std::initializer_list<int> draws) { scripted_.insert(scripted_.end(), draws); }

private:
    std::uint64_t next();

    std::uint64_t state_;
    std::deque<int> scripted_;
};

// A number for a text that, unlike std::hash, is the same with every standard library.
std::uint32_t stableHash(std::string_view text);

}  // namespace pelvaro
