#include "bake/sound/orchestra.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kMelodyChannel = 0;
constexpr int kDrumChannel = 9;
constexpr int kDrumBank = 128;
constexpr double kReleaseSeconds = 2.5;

struct KeyEvent {
    std::size_t sample;
    int velocity;  // 0 releases the key, and so sorts before a strike at the same time
    int key;

    // clang-tidy mistakes the defaulted comparison for a comparison of a pointer with 0.
    auto operator<=>(const KeyEvent&) const = default;  // NOLINT(modernize-use-nullptr)
};

std::vector<KeyEvent> eventsOf(const Part& part) {
    std::vector<KeyEvent> events;
    for (const Note& note : part.notes) {
        events.push_back({sampleCount(note.start), note.velocity, note.key});
        // A drum rings out however short its step is.
        if (!part.drum) events.push_back({sampleCount(note.start + note.length), 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

Orchestra::Orchestra(const Path& soundFont)
    : settings_(nullptr, delete_fluid_settings), synth_(nullptr, delete_fluid_synth) {
    // FluidSynth fills shared tables for its first synthesiser, and does not make a second thread wait.
    static std::mutex starting;
    const std::scoped_lock lock(starting);

    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings_.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    // The samples are compressed, and we need few of them.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (synth_) font_ = fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0);
    if (font_ == FLUID_FAILED) throw std::runtime_error("cannot load " + soundFont.string());
}

Samples Orchestra::play(const Part& part) {
    const int channel = part.drum ? kDrumChannel : kMelodyChannel;
    const int bank = part.drum ? kDrumBank : 0;
    if (fluid_synth_program_select(synth_.get(), channel, font_, bank, part.program) != FLUID_OK) {
        throw std::runtime_error("the soundfont has no instrument for " + part.name);
    }

    Samples samples;
    for (const KeyEvent& event : eventsOf(part)) {
        renderUntil(event.sample, samples);
        fluid_synth_noteon(synth_.get(), channel, event.key, event.velocity);
    }
    renderUntil(samples.size() + sampleCount(kReleaseSeconds), samples);

    // Whatever still rings must not reach the next part.
    fluid_synth_all_sounds_off(synth_.get(), channel);
    Samples discarded;
    renderUntil(sampleCount(0.05), discarded);
    return samples;
}

void Orchestra::renderUntil(std::size_t end, Samples& samples) {
    const std::size_t count = end - samples.size();
    if (count == 0) return;
    Samples left(count);
    Samples right(count);
    fluid_synth_write_float(synth_.get(), static_cast<int>(count), left.data(), 0, 1, right.data(), 0, 1);
    for (std::size_t i = 0; i < count; ++i) samples.push_back(left[i] + right[i]);
}

}  // namespace bake
