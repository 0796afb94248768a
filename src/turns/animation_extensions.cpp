/*
 * Moves clips by writing their normalized time and sampling the pose, one step for each frame. The
 * route steppers set a speed or a start position and then share travel, which keeps its progress
 * in the player's entry of `players`. There `started` tells an old stepper that a newer one has
 * taken over, and `braker` halts a move that obeys it. The plain steppers and the real-time player
 * keep their progress to themselves and touch none of that state.
 */
#include "turns/animation_extensions.h"

#include <cmath>
#include <cstdlib>

#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr float kPlay2Units = 240;

float easeOutFactor(float counter, float count) {
    // Tested from the innermost band outwards, since a counter near the end passes all three
    // tests. With a count of 100, counter 70 gives 0.8, 85 gives 0.6 and 95 gives 0.3. A move
    // shorter than 34 frames is slowed from its first step.
    if (counter > count - 8) return 0.3F;
    if (counter > count - 18) return 0.6F;
    if (counter > count - 34) return 0.8F;
    return 1;
}

void wrap(float& time) {
    if (time > 1) time -= 1;
    if (time < 0) time += 1;
}

// Returns false once a clip that does not loop has run into one of its ends.
bool advance(ClipState& state, float step) {
    float& time = state.normalizedTime;
    time += step;
    if (state.wrapMode == WrapMode::Loop) wrap(time);
    if (time >= 0 && time <= 1) return true;
    time = time > 1 ? 1 : 0;
    return false;
}

// At speed 0 the clip poses its objects, and only the stepper moves it.
void takeOver(Animation& animation, const std::string& clipName) {
    // Starts from the time where the clip already stands, so that a move continues from there and
    // not from the clip's beginning.
    if (!animation.isPlaying()) animation.hold(clipName, animation.state(clipName).normalizedTime);
}

Sequence playOnRealTime(ObjectRef animated, std::string clipName, bool backwards,
                        AnimationExtensions::OnComplete onComplete) {
    const World& world = animated->world();
    animated->animation().play(clipName);
    float startedAt = world.realTime();
    for (bool playing = true; playing;) {
        Animation& animation = animated->animation();
        ClipState& state = animation.state(clipName);
        const float progress = (world.realTime() - startedAt) / state.length();
        if (backwards) animation.play();
        // Half a second into a clip of two seconds, progress is 0.25, so the clip stands at 0.25
        // forwards or at 0.75 backwards.
        state.normalizedTime = backwards ? 1 - progress : progress;
        animation.sample();
        if (backwards) animation.stop();
        if (progress >= 1) {
            startedAt = world.realTime();
            playing = state.wrapMode == WrapMode::Loop;
        }
        co_await endOfFrame();
    }
    co_await nextFrame();
    if (onComplete) onComplete(true);
}

}  // namespace

Sequence AnimationExtensions::Play(RouteMove move, OnComplete onComplete) {
    // A move of 500 frames gets speed 2 and so takes 250 steps. at() throws for a player outside 0
    // to 3.
    players.at(move.player).animSpeed = move.numberOfFrames / totalFramesPlay;
    takeOver(move.carrier->animation(), move.clipName);
    co_await travel(move, Brake::Obeyed, onComplete);
}

Sequence AnimationExtensions::PlayP(RouteMove move, OnComplete onComplete) {
    players[0].braker = false;
    if (move.player != 0) players.at(move.player).animSpeed = move.numberOfFrames / totalFramesPlay;
    takeOver(move.carrier->animation(), move.clipName);
    co_await travel(move, Brake::Obeyed, onComplete);
}

Sequence AnimationExtensions::PlayContinue(RouteMove move, float somTime, OnComplete onComplete) {
    // Turns a frame into normalized time: frame 30 of 120 is 0.25.
    move.carrier->animation().hold(move.clipName, somTime / move.frameCount);
    co_await travel(move, Brake::Held, onComplete);
}

Sequence AnimationExtensions::travel(RouteMove move, Brake brake, OnComplete onComplete) {
    Stepping& own = players.at(move.player);
    // This stepper's number. After each wait it is compared with `started`, before shared counters
    // are touched, so that a replaced stepper cannot disturb its successor's.
    const int turn = ++own.started;
    own.braker = brake == Brake::Held;
    own.leftFrames = move.numberOfFrames;

    // The count runs at full speed while the clip eases out, so that every move takes the same time.
    for (float counter = 0; counter < move.numberOfFrames && own.animSpeed > 0;) {
        // Halting keeps leftFrames for whoever continues the move: 500 frames at speed 2, braked
        // after 100 steps, leave 300.
        if (brake == Brake::Obeyed && own.braker) break;
        Animation& animation = move.carrier->animation();
        const float step = easeOutFactor(counter, move.numberOfFrames) * own.animSpeed;
        if (!advance(animation.state(move.clipName), step / move.frameCount)) break;
        animation.sample();
        co_await endOfFrame();
        if (own.started != turn) co_return;
        counter += own.animSpeed;
        own.leftFrames -= own.animSpeed;
    }

    co_await nextFrame();
    if (own.started != turn) co_return;
    // A move that was braked or ran into the clip's end reports true as well; only a replaced one
    // stays silent.
    if (onComplete) onComplete(true);
    if (brake == Brake::Held) own.braker = false;
}

void AnimationExtensions::reset() {
    for (Stepping& player : players) {
        // `started` is left alone: counting from 0 again could give a new stepper the number of
        // one that still waits, and both would run.
        player.leftFrames = 0;
        player.braker = false;
    }
}

Sequence AnimationExtensions::Play(ObjectRef animated, std::string clipName, float numberOfFrames,
                                   float frameCount, bool /*player*/) {
    takeOver(animated->animation(), clipName);
    const float step = (numberOfFrames < 0 ? -1.0F : 1.0F) / frameCount;
    for (int counter = 0; static_cast<float>(counter) < std::abs(numberOfFrames); ++counter) {
        Animation& animation = animated->animation();
        if (!advance(animation.state(clipName), step)) break;
        animation.sample();
        co_await endOfFrame();
    }
    co_await nextFrame();
}

Sequence AnimationExtensions::Play2(ObjectRef animated, std::string clipName, int numberOfFrames,
                                    int skipFrames) {
    const auto stepBy = [&](int units) {
        float& time = animated->animation().state(clipName).normalizedTime;
        time += static_cast<float>(numberOfFrames < 0 ? -units : units) / kPlay2Units;
        wrap(time);
    };
    int left = std::abs(numberOfFrames);
    // Steps of no units would never end.
    for (; skipFrames > 0 && skipFrames < left; left -= skipFrames) {
        // Ten units with skipFrames 4 go as 4, 4 and then the remaining 2 after the loop. If
        // skipFrames is zero or less, the whole distance is made in that last step.
        stepBy(skipFrames);
        animated->animation().sample();
        co_await endOfFrame();
    }
    stepBy(left);
}

Sequence AnimationExtensions::PlayTimescale(ObjectRef animated, std::string clipName, bool useTimeScale,
                                            OnComplete onComplete) {
    if (useTimeScale) {
        animated->animation().play(clipName);
    } else {
        co_await playOnRealTime(animated, clipName, false, onComplete);
    }
}

Sequence AnimationExtensions::Reverse(ObjectRef animated, std::string clipName, bool useTimeScale,
                                      OnComplete onComplete) {
    if (!useTimeScale) co_await playOnRealTime(animated, clipName, true, onComplete);
}

}  // namespace pelvaro
