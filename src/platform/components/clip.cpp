/*
 * Works out a track's value at a given time. valueAt finds the keys on either side, turns the time
 * into a fraction between them and lets the later key's ease bend it before mixing; a spline looks
 * at the neighbouring keys as well. Outside the keys the nearest end value holds.
 */
#include "platform/components/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelvaro {
namespace {

float overshoot(float t) {
    constexpr float kPull = 1.70158F;  // ten per cent past the key
    const float left = t - 1;
    // Gives 0 at t 0 and 1 at t 1, but passes 1 on the way: t 0.5 gives about 1.09.
    return 1 + left * left * ((kPull + 1) * left + kPull);
}

// A fall and two ever lower hops.
float bounce(float t) {
    const auto hop = [t](float start, float end, float height) {
        const float across = (t - start) / (end - start);
        // Starts and ends at 1 and dips by `height` in the middle, so the pieces join without a
        // jump.
        return 1 - 4 * height * across * (1 - across);
    };
    if (t < 0.45F) return t * t / (0.45F * 0.45F);
    return t < 0.8F ? hop(0.45F, 0.8F, 0.18F) : hop(0.8F, 1, 0.05F);
}

float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::Back: return overshoot(t);
        case Ease::Anticipate: return 1 - overshoot(1 - t);
        case Ease::Bounce: return bounce(t);
        case Ease::Elastic: return 1 - std::pow(1 - t, 3.0F) * std::cos(t * 5 * std::numbers::pi_v<float>);
        // Keeps the last key's value until the time reaches the next key.
        case Ease::Step: return 0;
        case Ease::Linear:
        case Ease::Spline: break;
    }
    return t;
}

Vec4 slopeAt(const std::vector<Key>& keys, std::size_t index) {
    const Key& before = keys[index == 0 ? 0 : index - 1];
    const Key& after = keys[std::min(index + 1, keys.size() - 1)];
    return (after.value - before.value) / (after.time - before.time);
}

// The cubic between two keys whose slopes are those of the lines through their neighbours.
Vec4 alongSpline(const std::vector<Key>& keys, std::size_t next, float t) {
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const Vec4 bend = (1 - t) * slopeAt(keys, next - 1) - t * slopeAt(keys, next);
    return glm::mix(from.value, to.value, eased(Ease::Smooth, t)) +
           (to.time - from.time) * t * (1 - t) * bend;
}

}  // namespace

Vec4 Track::valueAt(float time) const {
    // A key exactly at `time` counts as passed, so the divisor below stays above 0. Keys at 1 and
    // 3 give t 0.25 for time 1.5, which Smooth turns into about 0.16.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = *(next - 1);
    const float t = (time - last.time) / (next->time - last.time);
    if (next->ease == Ease::Spline) return alongSpline(keys, next - keys.begin(), t);
    return glm::mix(last.value, next->value, eased(next->ease, t));
}

}  // namespace pelvaro
