/*
 * Flips the music and sound switches, and brings the music, the record player, its notes and the
 * two buttons into line with them. The switches are shared through the venue's progress, and each
 * change is also written to the preferences, without saving them. The helpers play, rest and
 * letNotesRise hide how the match and the menu differ.
 */
#include "progress/record_player.h"

#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr std::string_view kRecordPlayer = "Meni gramfon";
constexpr const char* kMusicClip = "Gramofon muzika";
constexpr const char* kSoundClip = "Gramofon zvuk";

void showButton(const Venue& venue, const std::string& button, bool on) {
    // The faces are borrowed from other objects: "Dugme muzika" takes the mesh of "Dugme muzika2"
    // when on and of "Dugme muzika ne" when off.
    venue.find(button)->renderer().mesh = venue.find(button + (on ? "2" : " ne"))->renderer().mesh;
}

}  // namespace

void RecordPlayer::toggleMusic(std::string_view theme) const {
    // Bound by reference, so the flip changes the shared switches themselves.
    auto& [musicOn, soundOn] = venue_.progress.switches;
    musicOn = !musicOn;
    if (musicOn) {
        venue_.find(theme)->audio().play();
        // With sound on, the notes are rising already.
        if (!soundOn) letNotesRise(true);
        play(kMusicClip);
    } else {
        venue_.find(theme)->audio().stop();
        // Sound alone keeps the notes and changes only the clip. With both off, everything rests.
        soundOn ? play(kSoundClip) : rest();
    }
    showButtons();
    venue_.preferences.setInt("music", musicOn ? 1 : 0);
}

void RecordPlayer::toggleSound() const {
    auto& [musicOn, soundOn] = venue_.progress.switches;
    soundOn = !soundOn;
    // While music plays, the record player dances whether sound is on or off, so only the button
    // changes.
    if (!musicOn) showState();
    showButtons();
    venue_.preferences.setInt("sound", soundOn ? 1 : 0);
}

void RecordPlayer::showButtons() const {
    showButton(venue_, "Dugme muzika", venue_.progress.switches.musicOn);
    showButton(venue_, "Dugme sound", venue_.progress.switches.soundOn);
}

void RecordPlayer::showState() const {
    const auto [musicOn, soundOn] = venue_.progress.switches;
    if (!musicOn && !soundOn) return rest();
    letNotesRise(true);
    // With music on no clip is started, because the record player is dancing from the start.
    if (!musicOn) play(kSoundClip);
}

void RecordPlayer::play(const std::string& clip) const {
    Animation& animation = venue_.animation(kRecordPlayer);
    playClip_ ? playClip_(animation, clip) : animation.play(clip);
}

void RecordPlayer::rest() const {
    venue_.animation(kRecordPlayer).stop();
    letNotesRise(false);
}

void RecordPlayer::letNotesRise(bool rise) const {
    // The match finds the notes among the record player's children, the menu in an object of their
    // own.
    ParticleSystem& notes = venue_.isMatch() ? venue_.find(kRecordPlayer)->particlesInChildren()
                                             : venue_.find("Notice")->particles();
    rise ? notes.play() : notes.stop();
}

}  // namespace pelvaro
