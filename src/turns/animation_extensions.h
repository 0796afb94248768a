#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/scene/object_ref.h"
#include "platform/scene/sequence.h"

namespace pelvaro {

// A stretch of a route clip for one player's carrier to travel.
struct RouteMove {
    ObjectRef carrier;
    std::string clipName;
    float numberOfFrames = 0;
    float frameCount = 1;  // of the whole clip
    int player = 0;        // 0 is the human
};

// Sequences that move a clip by setting its time themselves, one step each frame. The caller starts them on
// its own script. What the route steppers know about each player lasts for the whole run.
class AnimationExtensions {
public:
    using OnComplete = std::function<void(bool)>;

    struct Stepping {
        float leftFrames = 0;  // of the current move, not yet stepped
        float animSpeed = 1;   // frames of the move for each step
        bool braker = false;   // ends a Play or PlayP at its next step
        int started = 0;       // counts the steppers, so that one can tell that it has a successor
    };

    // Every move takes this many steps, whatever its length.
    static constexpr float totalFramesPlay = 250;

    std::array<Stepping, 4> players;

    // --- Route steppers. They ease out, which leaves the clip about 12.5 frames short of the count. Starting
    // one ends the player's earlier one, which then reports nothing.

    Sequence Play(RouteMove move, OnComplete onComplete = {});
    // Carries a halted move onto another clip. The human keeps the speed of the halted move.
    Sequence PlayP(RouteMove move, OnComplete onComplete = {});
    // Resumes a halted move from the frame `somTime`, at the speed that it had. It ignores the brake.
    Sequence PlayContinue(RouteMove move, float somTime, OnComplete onComplete = {});

    // Forgets the moves of a match that is over.
    void reset();

    // --- Plain steppers.

    // One clip frame each frame; backwards for a negative count.
    static Sequence Play(ObjectRef animated, std::string clipName, float numberOfFrames, float frameCount,
                         bool player = false);
    // In 240ths of the clip, `skipFrames` of them each frame. The clip is neither played nor paused.
    static Sequence Play2(ObjectRef animated, std::string clipName, int numberOfFrames, int skipFrames);
    // Plays the clip on real time. With `useTimeScale` it only starts the clip, and reports nothing.
    static Sequence PlayTimescale(ObjectRef animated, std::string clipName, bool useTimeScale,
                                  OnComplete onComplete = {});
    // Plays the clip backwards on real time. With `useTimeScale` it does nothing.
    static Sequence Reverse(ObjectRef animated, std::string clipName, bool useTimeScale,
                            OnComplete onComplete = {});

private:
    enum class Brake { Obeyed, Held };

    Sequence travel(RouteMove move, Brake brake, OnComplete onComplete);
};

}  // namespace pelvaro
