#pragma once

#include <optional>
#include <string>
#include <vector>

// What a sound is made of. data/sound/README.md explains each setting. Times are in seconds, levels in
// decibels and frequencies in hertz.
namespace bake {

struct Note {
    double start = 0;
    double length = 0;
    int key = 0;  // MIDI: 60 is middle C
    int velocity = 0;
};

// What one instrument of the soundfont plays.
struct Part {
    std::string name;
    int program = 0;
    std::optional<int> drum;  // a key of the drum kit, in place of a program
    int lowestKey = 48;       // chords are built upward from here
    double gate = 1;          // the share of its written length for which a note is held
    double strum = 0;         // the delay from one note of a chord to the next
    double level = 0;
    double pan = 0;
    std::vector<Note> notes;
};

// Values spread evenly over a span of time, with straight lines between them.
using Curve = std::vector<double>;

enum class Wave { Sine, Saw, Noise, Voice };

// One synthesised sound, which may be repeated.
struct Tone {
    Wave wave = Wave::Sine;
    double start = 0;
    double length = 0;
    Curve pitch;
    Curve band;  // the centre of a band-pass filter; empty for none
    double sharpness = 1;
    std::string vowels;
    Curve shape;
    double decay = 0;
    double pulse = 0;
    double depth = 1;
    double vibrato = 0;
    int times = 1;
    Curve every;
    Curve level;  // over the repeats
    double pan = 0;
};

enum class SoundKind { Theme, Engine, Effect };

struct Score {
    std::string name;
    SoundKind kind = SoundKind::Effect;
    double level = 0;   // against others of its kind
    double room = 0;    // the strength of the reverberation against the dry sound
    double length = 0;  // an effect without one lasts until it has died away
    std::vector<Part> parts;
    std::vector<Tone> tones;
};

}  // namespace bake
