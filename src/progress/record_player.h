#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "progress/venue.h"

namespace pelvaro {

// The music and sound buttons, and the record player that shows their state: it dances to music, turns
// quietly for sounds alone, and rests when both are off.
class RecordPlayer {
public:
    using PlayClip = std::function<void(Animation& animation, const std::string& clip)>;

    // The match steps the clips in real time, and says how. Without `playClip` they are simply played.
    explicit RecordPlayer(Venue venue, PlayClip playClip = {})
        : venue_(venue), playClip_(std::move(playClip)) {}

    // `theme` is the object whose audio source plays the music of the moment.
    void toggleMusic(std::string_view theme) const;
    void toggleSound() const;

    // Gives each button the face of its switch.
    void showButtons() const;
    // Puts the record player, which starts out dancing, into the state of the switches.
    void showState() const;

private:
    void play(const std::string& clip) const;
    void rest() const;
    void letNotesRise(bool rise) const;

    Venue venue_;
    PlayClip playClip_;
};

}  // namespace pelvaro
