/*
 * Turns the names of notes and chords into MIDI keys. takePitch() strips the letter and its
 * accidental off the front; what is left is the octave for keyOf() or the quality for Chord. A
 * chord keeps its root and the intervals above it, and is placed on the keyboard only when a
 * caller names the lowest key.
 */
#include "bake/sound/harmony.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

constexpr int kOctave = 12;

[[noreturn]] void refuse(std::string_view name, const std::string& kind) {
    throw std::runtime_error("'" + std::string(name) + "' is not a " + kind);
}

// Takes the letter and its sharp or flat off the front of a name, and returns their semitones above C.
int takePitch(std::string_view& name) {
    // The index of a letter is its semitones above C, so G gives 7. The dots hold the places of
    // the black keys and are refused as names.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const std::size_t letter = name.empty() || name[0] == '.' ? kScale.npos : kScale.find(name[0]);
    if (letter == kScale.npos) refuse(name, "note or chord");
    name.remove_prefix(1);
    const int shift = static_cast<int>(name.starts_with('#')) - static_cast<int>(name.starts_with('b'));
    if (shift != 0) name.remove_prefix(1);
    return static_cast<int>(letter) + shift;
}

// % keeps the sign of a negative difference, hence the added octave: pitch 7 from key 48 gives -5,
// then 7, and so key 55.
int firstKeyFrom(int lowestKey, int pitch) {
    return lowestKey + ((pitch - lowestKey) % kOctave + kOctave) % kOctave;
}

}  // namespace

int keyOf(std::string_view note) {
    std::string_view octave = note;
    const int pitch = takePitch(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') refuse(note, "note");
    // C4 gives 0 + 12 * (4 + 1) = 60.
    return pitch + kOctave * (octave[0] - '0' + 1);
}

Chord::Chord(std::string_view symbol) {
    static const std::map<std::string_view, std::vector<int>> kQualities{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}}, {"sus4", {0, 5, 7}},
    };
    std::string_view quality = symbol;
    root_ = takePitch(quality);
    if (!kQualities.contains(quality)) refuse(symbol, "chord");
    intervals_ = kQualities.at(quality);
}

std::vector<int> Chord::voicing(int lowestKey) const {
    std::vector<int> keys;
    keys.reserve(intervals_.size());
    // Each note is moved into the octave on its own, so C from key 52 gives 60, 52 and 55, which
    // still need sorting.
    for (const int interval : intervals_) keys.push_back(firstKeyFrom(lowestKey, root_ + interval));
    std::ranges::sort(keys);
    return keys;
}

int Chord::degree(std::string_view name, int lowestKey) const {
    // In a sus chord the second or fourth sits here, so "3" and "10" give that note.
    const int third = intervals_[1];
    const int fifth = intervals_[2];
    const std::map<std::string_view, int> degrees{
        {"1", 0},
        {"3", third},
        {"5", fifth},
        {"8", kOctave},
        {"10", kOctave + third},
        {"12", kOctave + fifth},
    };
    if (!degrees.contains(name)) refuse(name, "degree of a chord");
    return firstKeyFrom(lowestKey, root_) + degrees.at(name);
}

}  // namespace bake
