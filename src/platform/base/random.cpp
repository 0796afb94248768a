/*
 * Draws repeatable numbers from a 64-bit state, and hashes texts repeatably.
 */
#include "platform/base/random.h"

namespace pelvaro {

int Random::range(int low, int high) {
    // Scripted draws come first and leave the state as it was. The float version does not look at
    // them.
    if (!scripted_.empty()) {
        const int draw = scripted_.front();
        scripted_.pop_front();
        return draw;
    }
    if (high <= low) return low;
    // Widened first, since the difference may not fit an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::range(float low, float high) {
    // The top 24 bits fit a float exactly, so the fraction stays below 1.
    const float fraction = static_cast<float>(next() >> 40U) / static_cast<float>(1U << 24U);
    return low + (high - low) * fraction;
}

// SplitMix64. The standard library's distributions differ from one library to the next.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31U);
}

// FNV-1a with a final mix.
std::uint32_t stableHash(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    // Whether char is signed depends on the platform; the cast keeps bytes above 127 from changing
    // the hash.
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619U;
    hash = (hash ^ (hash >> 16U)) * 0x85EBCA6BU;
    return hash ^ (hash >> 13U);
}

}  // namespace pelvaro
