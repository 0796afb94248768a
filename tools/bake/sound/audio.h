#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

// One channel. Full scale is 1.
using Samples = std::vector<float>;

// Left and right, of the same length.
using Stereo = std::array<Samples, 2>;

std::size_t sampleCount(double seconds);
double gainOf(double decibels);

double rootMeanSquare(const Samples& samples);
double peakOf(const Stereo& sound);

Samples highPassed(Samples samples, double hertz);

// The strength of the loudest fifth of a second, with deep tones counting less, as they do to the ear.
double loudnessOf(const Samples& samples);

void amplify(Samples& samples, double gain);

// Adds a source to a mix, which grows to hold it. `pan` runs from -1, left, to 1, right.
void mixInto(Stereo& mix, const Samples& source, double start, double gain, double pan);

}  // namespace bake
