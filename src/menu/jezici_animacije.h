#pragma once

#include <string>

#include "menu/flag_ring.h"
#include "progress/press_feedback.h"
#include "progress/progress.h"
#include "services/input.h"

namespace pelvaro {

class ScriptSettings;

// The script of the first scene ("language animations"). It launches the game, and lets the player turn the
// ring of flags, by dragging or with two arrows, until the play button is tapped.
class JeziciAnimacije : public Script {
public:
    JeziciAnimacije(Object& object, const ScriptSettings& settings, Progress& progress, InputShim& input);

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void press();
    void hold();
    void release();
    void glideOrSnap();
    void play();
    Sequence ReversePlanetAndPlay();

    bool isLongPress() const;
    // 1 while the right arrow is pressed, -1 for the left one, else 0.
    float arrowDirection() const;
    void playSound(std::string_view name) const { progress_.switches.playSound(world(), name); }

    Progress& progress_;
    const InputShim& input_;
    std::string soundsHolder_;
    FlagRing ring_{*this};
    PressFeedback feedback_{PressFeedback::kMenuStyle};

    std::string clickedOn_;
    float holdingScrool_ = 0;      // the time of the last press
    bool lineUp_ = false;          // an arrow has been held long enough to repeat
    bool scrollZone_ = false;      // a drag is under way
    float startX_ = 0;             // where the drag was a frame ago
    float force_ = 0;              // the ring's momentum, in frames of its clip
    bool scrollPosition_ = false;  // the ring has moved, and must snap once it rests
    bool startedStop_ = false;     // play has been tapped
};

}  // namespace pelvaro
