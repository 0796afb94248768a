/*
 * Reads rows of text into scores. readScores() cuts the rows into one group for each sound, and
 * readScore() feeds a group line by line to a Draft, which acts on the first word of each line.
 * Order matters within a sound: the line with its kind comes first, a part is declared before its
 * bars, and a section is written before another is made like it. Draft::finish() then strings the
 * sections together as the form says and has arrange() write the notes. Errors from anywhere below
 * are reported against the row that caused them.
 */
#include "bake/sound/score_reader.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "bake/sound/harmony.h"
#include "bake/sound/notation.h"
#include "bake/sound/settings.h"

namespace bake {
namespace {

using Words = std::span<const std::string>;

// Both Draft::read() and readScores() ask this map, so a kind added here also starts a new group
// of lines.
const std::map<std::string, SoundKind>& soundKinds() {
    static const std::map<std::string, SoundKind> kKinds{
        {"theme", SoundKind::Theme}, {"engine", SoundKind::Engine}, {"effect", SoundKind::Effect}};
    return kKinds;
}

const std::map<std::string, Wave>& waves() {
    static const std::map<std::string, Wave> kWaves{
        {"sine", Wave::Sine}, {"saw", Wave::Saw}, {"noise", Wave::Noise}, {"voice", Wave::Voice}};
    return kWaves;
}

// Cells and spaces separate words alike, and empty pieces are dropped, so extra tabs or spaces
// used to line up columns do not matter.
std::vector<std::string> wordsOf(const Row& line) {
    std::vector<std::string> words;
    for (const std::string& cell : line.cells) {
        for (std::string& word : split(cell, ' ')) {
            if (!word.empty()) words.push_back(std::move(word));
        }
    }
    return words;
}

Part readPart(const std::string& name, Settings settings) {
    Part part{name};
    if (settings.has("drum")) part.drum = settings.whole("drum", 0);
    part.program = settings.whole("program", 0);
    // C3 is key 48. The defaults given here are the ones that count for a part that is read,
    // whatever the struct itself starts with: the gate is 0.95 here and 1 there.
    part.lowestKey = keyOf(settings.text("from", "C3"));
    part.gate = settings.number("gate", 0.95);
    part.strum = settings.number("strum", 0);
    part.level = settings.number("level", 0);
    part.pan = settings.number("pan", 0);
    settings.expectAllRead();
    return part;
}

Tone readTone(Wave wave, Settings settings, double soundLength) {
    Tone tone{wave};
    tone.start = settings.number("at", 0);
    // The default is the length on the sound's own line. A theme gets its real length only in
    // finish(), so without one on that line the default is 0, and the check below refuses the
    // tone.
    tone.length = settings.number("for", soundLength);
    tone.pitch = settings.curve("pitch", {440});
    tone.band = settings.curve("band", {});
    tone.sharpness = settings.number("q", 1);
    tone.vowels = settings.text("vowels", "a");
    tone.shape = settings.curve("shape", wave == Wave::Voice ? Curve{0.2, 1, 1, 0.9, 0.7, 0} : Curve{1});
    tone.decay = settings.number("decay", 0);
    tone.pulse = settings.number("pulse", 0);
    tone.depth = settings.number("depth", 1);
    tone.vibrato = settings.number("vibrato", 0);
    tone.times = settings.whole("times", 1);
    // Has to follow the length, which is its default.
    tone.every = settings.curve("every", {tone.length});
    tone.level = settings.curve("level", {0});
    tone.pan = settings.number("pan", 0);
    settings.expectAllRead();
    if (tone.length <= 0 || tone.start < 0) throw std::runtime_error("a tone needs a time and a length");
    return tone;
}

// Collects the lines of one sound.
class Draft {
public:
    // The fixed keywords are tried first, and any other word is taken for the name of a part or
    // for the chords. A part that shares its name with a keyword could therefore never be given
    // bars. `rest` must hold at least one word, which readScore() checks.
    void read(const std::string& keyword, Words rest) {
        if (soundKinds().contains(keyword)) {
            begin(soundKinds().at(keyword), rest[0], Settings(rest.subspan(1)));
        } else if (score_.name.empty()) {
            throw std::runtime_error("a sound starts with theme, engine or effect");
        } else if (waves().contains(keyword)) {
            score_.tones.push_back(readTone(waves().at(keyword), Settings(rest), score_.length));
        } else if (keyword == "part") {
            score_.parts.push_back(readPart(rest[0], Settings(rest.subspan(1))));
        } else if (keyword == "form") {
            // Names are looked up only in finish(), so the form may stand above the sections that
            // it lists.
            form_.assign(rest.begin(), rest.end());
        } else if (keyword == "section") {
            beginSection(rest[0], Settings(rest.subspan(1)));
        } else {
            addBars(keyword, rest);
        }
    }

    // Call this once, as it moves the score out of the draft.
    Score finish() {
        std::vector<Section> form;
        // A name that appears twice in the form is copied twice, and so is played twice.
        for (const std::string& name : form_) form.push_back(section(name));
        const double seconds = arrange(form, meter_, score_.parts);
        // A theme lasts as long as its bars, whatever its line says. An engine must state its
        // length, and an effect may leave it at 0.
        if (score_.kind == SoundKind::Theme) score_.length = seconds;
        if (score_.kind != SoundKind::Effect && score_.length <= 0)
            throw std::runtime_error("it has no length");
        return std::move(score_);
    }

private:
    void begin(SoundKind kind, const std::string& name, Settings settings) {
        // Puts every other field back to its default, so this has to come before the settings
        // below.
        score_ = {name, kind};
        score_.level = settings.number("level", 0);
        score_.room = settings.number("room", 0);
        score_.length = settings.number("length", 0);
        meter_.tempo = settings.number("tempo", meter_.tempo);
        meter_.beats = settings.number("beats", meter_.beats);
        meter_.swing = settings.number("swing", meter_.swing);
        settings.expectAllRead();
    }

    const Section& section(const std::string& name) const {
        if (!sections_.contains(name)) throw std::runtime_error("unknown section '" + name + "'");
        return sections_.at(name);
    }

    void beginSection(const std::string& name, Settings settings) {
        // This is a copy, so later bars in either section leave the other alone. The section named
        // by `like` must already have been read.
        sections_[name] = settings.has("like") ? section(settings.text("like", "")) : Section();
        settings.expectAllRead();
        current_ = name;
        // From here on, a part's first line counts as its first in the new section.
        written_.clear();
    }

    void addBars(const std::string& part, Words steps) {
        // Chords are played by no part of their own, so they need no declaration.
        if (part != kChordLine && std::ranges::count(score_.parts, part, &Part::name) == 0) {
            throw std::runtime_error("unknown part " + part);
        }
        // Before any section line, the name is empty and the bars go to the unnamed section.
        std::vector<Bar>& bars = sections_[current_][part];
        // A part's first line replaces what the section took over from another; further lines go on from it.
        if (written_.insert(part).second) bars.clear();
        // Each line opens a new bar, so a bar cannot run on into the next line. "X x | X" gives
        // one bar of two steps and one of a single step.
        bars.emplace_back();
        for (const std::string& step : steps) {
            if (step == "|") {
                bars.emplace_back();
            } else {
                bars.back().push_back(step);
            }
        }
        // A "|" at either end of a line, or two in a row, leaves a bar without steps. chordAt()
        // could pick no chord from such a bar.
        if (std::ranges::any_of(bars, &Bar::empty)) throw std::runtime_error("a bar is empty");
    }

    Score score_;
    Meter meter_;
    // A sound without sections has a single one with no name.
    std::map<std::string, Section> sections_{{"", {}}};
    // Until a form line replaces it, this plays the unnamed section once.
    std::vector<std::string> form_{""};
    std::string current_;
    // The parts, and the chords, that already have a line in the current section.
    std::set<std::string> written_;
};

Score readScore(std::span<const Row> lines) {
    // Follows the line being read, so that the handler knows which row to name. It needs at least
    // one line, which readScores() ensures.
    const Row* blamed = &lines.front();
    try {
        Draft draft;
        for (const Row& line : lines) {
            blamed = &line;
            const std::vector<std::string> words = wordsOf(line);
            // Draft::read() takes the first word after the keyword without looking whether there
            // is one.
            if (words.size() < 2) throw std::runtime_error("the line is incomplete");
            draft.read(words[0], Words(words).subspan(1));
        }
        // What goes wrong in finish() concerns the sound as a whole, so its first line takes the
        // blame.
        blamed = &lines.front();
        return draft.finish();
    } catch (const std::runtime_error& error) {
        blamed->fail(error.what());
    }
}

}  // namespace

// The first row opens a group whatever it holds, so stray lines at the top reach a Draft and are
// refused there instead of being skipped. No rows give no scores.
std::vector<Score> readScores(const std::vector<Row>& lines) {
    // A line of nothing but tabs starts nothing, and its own sound finds it incomplete.
    const auto startsSound = [](const Row& line) {
        const std::vector<std::string> words = wordsOf(line);
        return !words.empty() && soundKinds().contains(words.front());
    };
    std::vector<Score> scores;
    for (auto first = lines.begin(); first != lines.end();) {
        // The search starts one row further on, or it would find the sound's own first line again
        // and the loop would never advance.
        const auto next = std::find_if(first + 1, lines.end(), startsSound);
        scores.push_back(readScore({first, next}));
        first = next;
    }
    return scores;
}

}  // namespace bake
