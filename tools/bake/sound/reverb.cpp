#include "bake/sound/reverb.h"

namespace bake {
namespace {

// The time in which an echo falls by 60 dB.
constexpr double kEchoSeconds = 1.3;

// Delays in samples. They are primes, so that the echoes do not pile up, and differ between the ears.
constexpr std::array<std::array<std::size_t, 6>, 2> kWalls{{
    {1049, 1201, 1399, 1559, 1741, 1949},
    {1087, 1259, 1361, 1607, 1789, 1901},
}};
constexpr std::array<std::size_t, 3> kScatter{479, 311, 113};

// An echo that goes back and forth, and gets duller each time.
void addEchoes(const Samples& dry, std::size_t delay, Samples& wet) {
    constexpr float kBrightness = 0.6F;
    const auto feedback =
        static_cast<float>(gainOf(-60 * static_cast<double>(delay) / kSampleRate / kEchoSeconds));
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        dulled += kBrightness * (slot - dulled);
        wet[i] += dulled;
        slot = dry[i] + feedback * dulled;
    }
}

// An all-pass filter: it smears single echoes without colouring them.
void scatter(Samples& samples, std::size_t delay) {
    constexpr float kFeedback = 0.6F;
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + kFeedback * delayed;
        samples[i] = delayed - kFeedback * line[i % delay];
    }
}

}  // namespace

void addReverb(Stereo& sound, double amount) {
    for (std::size_t side = 0; side < sound.size(); ++side) {
        Samples& dry = sound[side];
        dry.resize(dry.size() + sampleCount(kEchoSeconds));
        Samples wet(dry.size());
        for (const std::size_t delay : kWalls[side]) addEchoes(dry, delay, wet);
        for (const std::size_t delay : kScatter) scatter(wet, delay);
        const double strength = rootMeanSquare(wet);
        if (strength == 0) continue;
        amplify(wet, amount * rootMeanSquare(dry) / strength);
        for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += wet[i];
    }
}

}  // namespace bake
