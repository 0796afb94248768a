/*
 * Adds a tone to a stereo mix, one repeat after another. Each repeat is first made as a steady
 * wave, whose pitch, vowels and filter may glide; then its strength is measured, and only then is
 * it shaped by the envelope and mixed in. Curves are read by progress from 0 to 1, either through
 * one repeat or across the repeats.
 */
#include "bake/sound/synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoHertz = 7;

// A tone fades in over its first moment and out over the moment after its end. So it never clicks, and
// one that fills a loop cross-fades with itself.
constexpr double kEdgeSeconds = 0.003;

// Reads a curve as evenly spaced points joined by straight lines: for 100, 200, 400 a progress of
// 0.75 is position 1.5, which gives 300. The curve needs at least one value.
double valueAt(const Curve& curve, double progress) {
    const double position = std::clamp(progress, 0.0, 1.0) * static_cast<double>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(position);
    const std::size_t after = std::min(before + 1, curve.size() - 1);
    return std::lerp(curve[before], curve[after], position - static_cast<double>(before));
}

// A state-variable filter, which stays stable while its centre moves.
class BandPass {
public:
    double next(double input, double centre, double sharpness) {
        const double slope = std::tan(std::numbers::pi * centre / kSampleRate);
        const double band = (band_ + slope * (input - low_)) / (1 + slope * (slope + 1 / sharpness));
        low_ += 2 * slope * band;
        band_ = 2 * band - band_;
        // Dividing by the sharpness keeps the gain at the centre at 1, however narrow the band.
        return band / sharpness;
    }

private:
    double band_ = 0;
    double low_ = 0;
};

// Makes vowels of a buzz, with the two resonances of a very small mouth.
class Mouth {
public:
    // Spreads the vowels evenly over the tone: "ai" glides the low resonance from 1100 to 450 and
    // the high one from 1750 to 3200. Only Voice calls next, so other waves may have no vowels.
    explicit Mouth(const std::string& vowels) {
        constexpr std::string_view kVowels = "aeioum";
        constexpr std::array kLow{1100, 720, 450, 680, 460, 330};
        constexpr std::array kHigh{1750, 2600, 3200, 1200, 1000, 600};
        for (const char vowel : vowels) {
            const std::size_t index = kVowels.find(vowel);
            if (index == kVowels.npos) throw std::runtime_error("unknown vowel in " + vowels);
            low_.push_back(kLow.at(index));
            high_.push_back(kHigh.at(index));
        }
    }

    double next(double buzz, double progress) {
        const double low = lowFilter_.next(buzz, valueAt(low_, progress), 4);
        const double high = highFilter_.next(buzz, valueAt(high_, progress), 6);
        return low + 1.3 * high;
    }

private:
    Curve low_;
    Curve high_;
    BandPass lowFilter_;
    BandPass highFilter_;
};

// The jump is rounded off over one step to either side, which keeps aliasing down.
double sawAt(double phase, double step) {
    // At step 0.1, phase 0.05 gives 0.65 rather than 0.9 and phase 0.95 gives -0.65 rather than
    // -0.9, so both sides of the jump meet at 0.
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 1 - 2 * phase - after * after + before * before;
}

double noiseFrom(std::minstd_rand& random) {
    return 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
}

double secondsAt(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

Samples steadyWave(const Tone& tone, std::minstd_rand& random) {
    // The extra edge holds the fade-out. Progress runs past 1 there, and valueAt stays at the last
    // value of each curve.
    Samples samples(sampleCount(tone.length + kEdgeSeconds));
    Mouth mouth(tone.vowels);
    std::array<BandPass, 2> filters;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = secondsAt(i) / tone.length;
        const double waver = 1 + tone.vibrato * std::sin(kTurn * kVibratoHertz * secondsAt(i));
        const double step = valueAt(tone.pitch, progress) * waver / kSampleRate;
        const double sine = std::sin(kTurn * phase);
        double value = 0;
        switch (tone.wave) {
            case Wave::Sine: value = sine; break;
            case Wave::Saw: value = sawAt(phase, step); break;
            case Wave::Noise: value = noiseFrom(random); break;
            case Wave::Voice: value = 0.2 * sine + mouth.next(sawAt(phase, step), progress); break;
        }
        if (!tone.band.empty()) {
            const double centre = valueAt(tone.band, progress);
            for (BandPass& filter : filters) value = filter.next(value, centre, tone.sharpness);
        }
        samples[i] = static_cast<float>(value);
        // Summing the steps keeps the wave unbroken while the pitch changes.
        phase = std::fmod(phase + step, 1.0);
    }
    return samples;
}

double envelopeAt(const Tone& tone, double time) {
    // Rises from 0 to 1 in the first 3 ms and falls back to 0 in the 3 ms after the length; 1.5 ms
    // into either it is 0.5.
    const double edges = std::min({1.0, time / kEdgeSeconds, 1 + (tone.length - time) / kEdgeSeconds});
    const double decay = tone.decay > 0 ? std::exp(-time / tone.decay) : 1;
    // With depth 1 each pulse rises from silence; with 0.5 it swings between half and full
    // strength.
    const double swell = (1 - std::cos(kTurn * tone.pulse * time)) / 2;
    const double pulse = tone.pulse > 0 ? std::lerp(1.0, swell * swell, tone.depth) : 1;
    return edges * decay * pulse * valueAt(tone.shape, time / tone.length);
}

}  // namespace

void addTone(Stereo& mix, const Tone& tone, unsigned seed) {
    std::seed_seq seeds{seed};
    // One generator runs through all repeats, so their noise differs, yet the same seed gives the
    // same tone.
    std::minstd_rand random(seeds);
    double start = tone.start;
    for (int repeat = 0; repeat < tone.times; ++repeat) {
        // Three repeats are at 0, 0.5 and 1; the max avoids dividing by 0 when there is only one.
        const double progress = repeat / std::max(1.0, tone.times - 1.0);
        Samples samples = steadyWave(tone, random);
        // Measured before the envelope, so that fades and decay do not raise the gain.
        const double gain = gainOf(valueAt(tone.level, progress)) / rootMeanSquare(samples);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] *= static_cast<float>(envelopeAt(tone, secondsAt(i)));
        }
        mixInto(mix, samples, start, gain, tone.pan);
        // Counted from start to start, so repeats may overlap.
        start += valueAt(tone.every, progress);
    }
}

}  // namespace bake
