/*
 * Measures, filters and mixes sound held as plain samples at one fixed rate. Times become sample
 * counts through sampleCount(), and decibels become factors through gainOf(). The measuring
 * functions leave their input alone, while amplify() and mixInto() change theirs in place.
 */
#include "bake/sound/audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double gainOf(double decibels) { return std::pow(10.0, decibels / 20); }

double rootMeanSquare(const Samples& samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return samples.empty() ? 0 : std::sqrt(energy / static_cast<double>(samples.size()));
}

double peakOf(const Stereo& sound) {
    float peak = 0;
    for (const Samples& channel : sound) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

Samples highPassed(Samples samples, double hertz) {
    const double follow = 2 * std::numbers::pi * hertz / kSampleRate;
    double deep = 0;
    for (float& sample : samples) {
        // `deep` trails the signal and so holds its slow part. At 100 Hz it closes about 1.4% of
        // the gap with each sample.
        deep += follow * (sample - deep);
        sample -= static_cast<float>(deep);
    }
    return samples;
}

double loudnessOf(const Samples& samples) {
    constexpr double kDeepHertz = 100;
    const Samples heard = highPassed(samples, kDeepHertz);
    const std::size_t window = sampleCount(0.2);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        // The sum covers the last 8820 samples, so whatever falls out of the window has to leave
        // it again.
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    // A sound shorter than the window is still divided by all of it, so a brief click measures
    // weaker than a held tone.
    return std::sqrt(most / static_cast<double>(window));
}

void amplify(Samples& samples, double gain) {
    for (float& sample : samples) sample = static_cast<float>(sample * gain);
}

void mixInto(Stereo& mix, const Samples& source, double start, double gain, double pan) {
    // The squares of the two gains add up to the same at any pan: 1 and 0 at -1, about 0.71 each
    // at 0.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const std::array gains{gain * std::cos(angle), gain * std::sin(angle)};
    const std::size_t offset = sampleCount(start);
    for (std::size_t side = 0; side < mix.size(); ++side) {
        Samples& channel = mix[side];
        channel.resize(std::max(channel.size(), offset + source.size()));
        for (std::size_t i = 0; i < source.size(); ++i) {
            channel[offset + i] += static_cast<float>(source[i] * gains[side]);
        }
    }
}

}  // namespace bake
