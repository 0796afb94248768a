/*
 * Gives the mascot its clips and sounds. Other code either asks for a clip directly or sets a flag
 * in cues, which the sequence started by wake checks every few frames and turns into clips. That
 * sequence also falls back to the idle clip and reminds a waiting player of the Continue button.
 * Its clips are held back while playingAdds is set, though their sounds are not.
 */
#include "turns/mascot.h"

#include "platform/runtime.h"
#include "progress/sounds.h"

namespace pelvaro {
namespace {

constexpr const char* kSequence = "KarakterAnimator";
constexpr const char* kIdleClip = "Karakter idle 1";
constexpr const char* kThinkingClip = "Karakter razmislja";
constexpr const char* kConfusedClip = "Karakter zbunjen loop";
constexpr const char* kPointingClip = "Karakter za play dugme";
constexpr const char* kTurboClip = "Bacio turbo";
constexpr const char* kEnergyClip = "Karakter uzima energiju";
constexpr int kEnergyLayer = 9;
constexpr float kSecondsToReminder = 5;

}  // namespace

Mascot::Mascot(Script& script, const Switches& switches, const Round& round, const HouseAdvert& advert)
    : script_(script),
      switches_(switches),
      round_(round),
      advert_(advert),
      body_(script.world().find("Karakter telo")) {}

void Mascot::wake() {
    // Ends a running sequence first, so that two never answer the same cues.
    rest();
    script_.start(kSequence, KarakterAnimator());
}

void Mascot::rest() const { script_.stop(kSequence); }

void Mascot::play(std::string_view clip) const {
    if (!advert_.playingAdds) body_->animation().play(clip);
}

void Mascot::react(std::string_view clip, const char* sound) const {
    play(clip);
    say(sound);
}

void Mascot::reactUnlessThrowing(std::string_view clip, const char* sound) const {
    // Only the clip gives way to the turbo; a sound that was passed is still made.
    if (!isPlaying(kTurboClip)) play(clip);
    if (sound != nullptr) say(sound);
}

bool Mascot::isPlaying(std::string_view clip) const { return body_->animation().isPlaying(clip); }

void Mascot::throwTurbo() const {
    react("Karakter tapse", "KarakterTurbo");
    if (!advert_.playingAdds) body_->animation().playForwards(kTurboClip);
}

void Mascot::endTurbo() const {
    // Asks for the turbo clip by name, so that another clip is not cut short once the throw is
    // over.
    if (isPlaying(kTurboClip) && !advert_.playingAdds) stopClips();
}

void Mascot::takeEnergy() const {
    body_->animation().state(kEnergyClip).layer = kEnergyLayer;
    body_->animation().play(kEnergyClip);
    say("batterySound");
}

Sequence Mascot::KarakterAnimator() {
    bool reminded = false;
    cues.playPitanja = cues.playTacno = cues.playNetacno = false;
    co_await nextFrame();
    for (;;) {
        const bool busy = isPlaying(kEnergyClip) || isPlaying(kTurboClip) || advert_.playingAdds;
        if (!busy && cues.playContinue) {
            // Continue outranks the other cues: all four flags are cleared, and only the idle time
            // is carried over.
            cues = {.timeIdle = cues.timeIdle};
            interruptWith(kPointingClip, "KarakterPlayDugme");
        } else if (!busy) {
            co_await answerCues(reminded);
        }
        // Needed on the busy path above all, where nothing else waits: without it the loop would
        // never give up the frame. Cues set while the mascot is busy stay up until it is free.
        for (int frame = 0; frame < 3; ++frame) co_await nextFrame();
    }
}

Sequence Mascot::answerCues(bool& reminded) {
    // Taken before the flags are cleared below, so that idleAbout still learns of the reaction.
    const bool reacts = cues.playPitanja || cues.playTacno || cues.playNetacno;
    if (std::exchange(cues.playPitanja, false)) interruptWith(kThinkingClip, "KarakterRazmislja");
    if (cues.playTacno) {
        co_await rejoice();
        // Cleared only after the celebration, so a right answer cued during it does not start a
        // second one.
        cues.playTacno = false;
    }
    if (std::exchange(cues.playNetacno, false)) interruptWith(kConfusedClip, "KarakterZbunjenLoop");
    idleAbout(reacts, reminded);
    co_await nextFrame();
}

Sequence Mascot::rejoice() {
    interruptWith("Karakter srecan kratko", "KarakterSrecanKratko");
    co_await finishClip();
    co_await seconds(0.1);
    react("Karakter Srecan", "KarakterSrecan");
    // The long clip runs three times in all, but its sound is started once.
    for (int encore = 0; encore < 2; ++encore) {
        co_await finishClip();
        co_await seconds(0.01);
        play("Karakter Srecan");
    }
    co_await finishClip();
    play(kIdleClip);
}

// Waits for whichever clip is running, and returns at once if there is none.
Sequence Mascot::finishClip() const {
    while (body_->animation().isPlaying()) co_await nextFrame();
}

// After five idle seconds it reminds the player of the Continue button.
void Mascot::idleAbout(bool reacted, bool& reminded) {
    const float now = script_.world().time();
    if (reacted || isPlaying(kConfusedClip) || isPlaying(kThinkingClip)) {
        cues.timeIdle = 0;
    } else if (cues.timeIdle == 0) {
        cues.timeIdle = now;
    }

    // Idle since second 40, it is bored on the first pass after 45. The clock then starts over
    // even if no Continue is pending.
    const bool bored = cues.timeIdle != 0 && now > cues.timeIdle + kSecondsToReminder;
    if (bored && !reminded && !isPlaying("Karakter Pokupio nesto")) {
        cues.timeIdle = 0;
        reminded = true;
        if (round_.waitForContinue) {
            react(switches_.soundOn ? kPointingClip : "Karakter idle trenutak", "KarakterPlayDugme");
        }
    }

    if (!body_->animation().isPlaying()) {
        // The next reminder is possible only after the clips have run out.
        reminded = false;
        play(kIdleClip);
    }
}

void Mascot::interruptWith(std::string_view clip, const char* sound) const {
    stopClips();
    react(clip, sound);
}

void Mascot::stopClips() const {
    if (!advert_.playingAdds) body_->animation().stop();
}

void Mascot::say(const char* sound) const { switches_.playSound(script_.world(), sound); }

}  // namespace pelvaro
