#include "bake/sound/mixdown.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/sound/reverb.h"
#include "bake/sound/synthesis.h"

namespace bake {
namespace {

// In decibels of full scale. The game plays everything at full volume, and several sounds at once.
constexpr double kHighestPeak = -5;

constexpr double kLowestHertz = 20;

double loudnessFor(SoundKind kind) {
    switch (kind) {
        case SoundKind::Theme: return -23;
        case SoundKind::Engine: return -31;
        case SoundKind::Effect: break;
    }
    return -16;
}

// Parts are measured before they are mixed, so their levels hold however loud an instrument was recorded.
Stereo perform(const Score& score, Orchestra& orchestra) {
    Stereo mix;
    for (const Part& part : score.parts) {
        // Some instruments were recorded off centre, which would thump when the sound is stopped.
        const Samples samples = highPassed(orchestra.play(part), kLowestHertz);
        const double loudness = loudnessOf(samples);
        if (loudness < gainOf(-90)) throw std::runtime_error(score.name + ": " + part.name + " is silent");
        mixInto(mix, samples, 0, gainOf(part.level) / loudness, part.pan);
    }
    unsigned seed = 0;
    for (const Tone& tone : score.tones) addTone(mix, tone, ++seed);
    if (peakOf(mix) == 0) throw std::runtime_error(score.name + " is silent");
    return mix;
}

// What still rings at the end of a loop is heard over its beginning.
void wrapRound(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

std::size_t audibleLength(const Stereo& sound) {
    const double faint = peakOf(sound) * gainOf(-50);
    std::size_t length = sound[0].size();
    while (std::abs(sound[0][length - 1]) < faint && std::abs(sound[1][length - 1]) < faint) --length;
    return length;
}

void fadeOutAt(Samples& samples, std::size_t length) {
    samples.resize(length);
    const std::size_t fade = std::min(length / 8, sampleCount(0.2));
    for (std::size_t i = 0; i < fade; ++i) {
        samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void level(Stereo& sound, const Score& score) {
    const double loudness = std::max(loudnessOf(sound[0]), loudnessOf(sound[1]));
    const double wanted = gainOf(loudnessFor(score.kind) + score.level) / loudness;
    const double most = gainOf(kHighestPeak) / peakOf(sound);
    for (Samples& channel : sound) amplify(channel, std::min(wanted, most));
}

}  // namespace

Stereo mixDown(const Score& score, Orchestra& orchestra) {
    Stereo sound = perform(score, orchestra);
    if (score.room > 0) addReverb(sound, score.room);
    const std::size_t length = score.length > 0 ? sampleCount(score.length) : audibleLength(sound);
    const auto cut = score.kind == SoundKind::Effect ? fadeOutAt : wrapRound;
    for (Samples& channel : sound) cut(channel, length);
    level(sound, score);
    return sound;
}

}  // namespace bake
