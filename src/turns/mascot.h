#pragma once

#include <string_view>

#include "platform/scene/object_ref.h"
#include "platform/scene/sequence.h"
#include "turns/match_state.h"

namespace pelvaro {

class Script;
struct Switches;

// The figure in the corner that comments on the match. While the house advert is out it only makes sounds.
class Mascot {
public:
    Mascot(Script& script, const Switches& switches, const Round& round, const HouseAdvert& advert);

    MascotCues cues;

    // Starts the sequence that turns the cues into clips, or starts it anew.
    void wake();
    void rest() const;

    void play(std::string_view clip) const;
    void react(std::string_view clip, const char* sound) const;
    // The same, but it lets the mascot finish throwing a turbo.
    void reactUnlessThrowing(std::string_view clip, const char* sound = nullptr) const;
    bool isPlaying(std::string_view clip) const;

    void throwTurbo() const;
    void endTurbo() const;
    void takeEnergy() const;

private:
    Sequence KarakterAnimator();
    Sequence answerCues(bool& reminded);
    Sequence rejoice();
    Sequence finishClip() const;
    void idleAbout(bool reacted, bool& reminded);
    void interruptWith(std::string_view clip, const char* sound) const;
    void stopClips() const;
    void say(const char* sound) const;

    Script& script_;
    const Switches& switches_;
    const Round& round_;
    const HouseAdvert& advert_;
    ObjectRef body_;
};

}  // namespace pelvaro
