/*
 * Turns written bars into timed notes. For each section of the form, arrange() has strikesOf() lay
 * a part's bars out as steps counted in beats, and strike() turns each step into notes through
 * keysAt(), velocityAt() and secondsAt(). Positions stay in beats until that last stage, so tempo
 * and swing are applied in one place. Notes are appended to the parts, whose other settings are
 * only read.
 */
#include "bake/sound/notation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/sound/harmony.h"
#include "bake/text/table.h"

namespace bake {
namespace {

struct Step {
    // Points into the caller's form, so a step must not outlive it.
    const Section* section;
    std::size_t bar;  // within the section
    double place;     // within the bar, from 0 to 1
    double beat;      // from the start of the piece
    double endBeat;
    std::string text;
};

std::size_t barsIn(const Section& section) {
    std::size_t count = 0;
    for (const auto& [name, bars] : section) count = std::max(count, bars.size());
    // Shorter lines have to repeat a whole number of times: 1 or 2 bars fit a section of 4, but 3
    // do not. Each name needs at least one bar, or this would divide by zero.
    for (const auto& [name, bars] : section) {
        if (count % bars.size() != 0)
            throw std::runtime_error("the bars of " + name + " do not fill a section");
    }
    return count;
}

// Swing bends the time within a beat and leaves whole beats in place. At tempo 120 and swing 0.6,
// beat 2.5 becomes 2.6 and falls at 1.3 seconds, while beat 3 stays at 1.5.
double secondsAt(double beat, const Meter& meter) {
    const double whole = std::floor(beat);
    const double halves = (beat - whole) * 2;
    const double swung = halves < 1 ? halves * meter.swing : std::lerp(meter.swing, 1.0, halves - 1);
    return (whole + swung) * 60 / meter.tempo;
}

// The steps at which a part strikes, each lengthened by the holds that follow it.
std::vector<Step> strikesOf(const std::string& part, const Section& section, double firstBeat,
                            const Meter& meter) {
    std::vector<Step> steps;
    const std::vector<Bar>& bars = section.at(part);
    for (std::size_t index = 0, count = barsIn(section); index < count; ++index) {
        const Bar& bar = bars[index % bars.size()];
        const auto size = static_cast<double>(bar.size());
        for (std::size_t i = 0; i < bar.size(); ++i) {
            const double place = static_cast<double>(i) / size;
            const double beat = firstBeat + (static_cast<double>(index) + place) * meter.beats;
            // A hold lengthens the step before it, even across a bar line. At the very start of a
            // section there is none, so it becomes a step of its own, which keysAt() refuses as a
            // note name.
            if (bar[i] != "-" || steps.empty()) steps.push_back({&section, index, place, beat, beat, bar[i]});
            steps.back().endBeat += meter.beats / size;
        }
    }
    // Rests go only now, because a hold after a rest must lengthen the rest and not the note
    // before it.
    std::erase_if(steps, [](const Step& step) { return step.text == "."; });
    return steps;
}

Chord chordAt(const Step& step) {
    if (!step.section->contains(kChordLine)) throw std::runtime_error("'" + step.text + "' needs chords");
    const std::vector<Bar>& bars = step.section->at(kChordLine);
    const Bar& bar = bars[step.bar % bars.size()];
    // A product that lands just under a whole number would otherwise pick the chord before. With
    // two chords in a bar, place 0.5 gives index 1 and place 0.375 gives index 0.
    constexpr double kRounding = 1e-6;
    return Chord(bar[static_cast<std::size_t>(step.place * static_cast<double>(bar.size()) + kRounding)]);
}

std::vector<int> keysAt(const Step& step, const Part& part) {
    if (step.text == "X" || step.text == "x" || step.text == "o") {
        return part.drum ? std::vector{*part.drum} : chordAt(step).voicing(part.lowestKey);
    }
    std::vector<int> keys;
    for (const std::string& name : split(step.text, '+')) {
        // Digits mean a degree of the current chord, letters a fixed note, and both may be joined:
        // over a C chord from key 48, "1+5" gives 48 and 55.
        const bool isDegree = name.find_first_of("0123456789") == 0;
        keys.push_back(isDegree ? chordAt(step).degree(name, part.lowestKey) : keyOf(name));
    }
    return keys;
}

// Players lean on the beat, and most on the first of a bar. Without that every tune sounds like a machine.
int velocityAt(const Step& step) {
    if (step.text == "X") return 108;
    if (step.text == "o") return 62;
    if (step.place == 0) return 96;
    return std::abs(step.beat - std::round(step.beat)) < 0.01 ? 90 : 83;
}

void strike(const Step& step, const Meter& meter, Part& part) {
    double start = secondsAt(step.beat, meter);
    // Both ends go through secondsAt(), so a swung off-beat comes out shorter than the beat before
    // it.
    const double length = (secondsAt(step.endBeat, meter) - start) * part.gate;
    for (const int key : keysAt(step, part)) {
        part.notes.push_back({start, length, key, velocityAt(step)});
        // The length stays the same, so strummed notes also end one after the other.
        start += part.strum;
    }
}

}  // namespace

double arrange(const std::vector<Section>& form, const Meter& meter, std::vector<Part>& parts) {
    double beat = 0;
    for (const Section& section : form) {
        for (Part& part : parts) {
            if (!section.contains(part.name)) continue;
            for (const Step& step : strikesOf(part.name, section, beat, meter)) strike(step, meter, part);
        }
        // The beat moves on for the whole section even for parts that are silent in it, which
        // keeps all of them together.
        beat += static_cast<double>(barsIn(section)) * meter.beats;
    }
    return secondsAt(beat, meter);
}

}  // namespace bake
