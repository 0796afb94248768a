#pragma once

#include <string_view>
#include <vector>

// Names of notes and chords. Everything here throws std::runtime_error for a name that it does not know.
namespace bake {

// The MIDI key of a note such as "C4", "F#5" or "Bb2".
int keyOf(std::string_view note);

class Chord {
public:
    // From a symbol such as "C", "F#m" or "Bbmaj7".
    explicit Chord(std::string_view symbol);

    // All its notes, within the octave that starts at the given key, lowest first.
    std::vector<int> voicing(int lowestKey) const;
    // One note, such as "1", "5" or "10", counted from the first root at or above the given key.
    int degree(std::string_view name, int lowestKey) const;

private:
    int root_ = 0;
    std::vector<int> intervals_;
};

}  // namespace bake
