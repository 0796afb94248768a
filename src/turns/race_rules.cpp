/*
 * Holds the sums behind move lengths, difficulty and the rivals' eagerness. The functions keep no
 * state: what they need comes in as arguments, with chance drawn from the caller's Random.
 * Fractions of a frame are cut off at each scaling, so the order of the steps affects the result.
 */
#include "turns/race_rules.h"

#include <algorithm>
#include <array>

#include "platform/base/random.h"

namespace pelvaro {
namespace {

constexpr int kFullMove = 300;
constexpr int kShortestOpponentMove = 200;
constexpr int kLostPerAttempt = 60;
// One step above the float nearest to 0.015, with which some moves would come out a frame short.
constexpr float kGainPerSecond = 0.015000000596046448F;
constexpr float kHardestDifficulty = 4;
constexpr float kTurbo = 1.5F;
constexpr int kSlowedDivisor = 2;

// The bounds of what is added to the human's move.
struct Band {
    int lowBehind;
    int highBehind;
    int lowAhead;
    int highAhead;
};
constexpr Band kStrong{-40, 140, -50, 100};
constexpr Band kWeak{-50, 80, -50, 60};

int scaled(int frames, float factor) { return static_cast<int>(static_cast<float>(frames) * factor); }

// One draw in five gives a full move whatever the human did. Otherwise a human move of 240 with
// luck of 30 gives 270. The clamp holds even when the human was stopped, but the first game's cut
// comes after it, so 200 can become 170.
int drawPlainMove(const OpponentPace& pace, Random& random) {
    if (random.range(0, 100) < 20) return kFullMove;
    const Band& band = pace.weak ? kWeak : kStrong;
    const int luck = pace.behindHuman ? random.range(band.lowBehind, band.highBehind)
                                      : random.range(band.lowAhead, band.highAhead);
    const int frames = std::clamp(pace.humanMove + luck, kShortestOpponentMove, kFullMove);
    return pace.firstGame ? scaled(frames, 0.85F) : frames;
}

}  // namespace

int moveLength(int attempts, int secondsLeft, bool turbo, bool slowed) {
    // Without this, 0 attempts would count as better than one and give 360 frames before the
    // haste.
    if (attempts == 0) return 0;
    const float haste = static_cast<float>(secondsLeft) * kGainPerSecond + 0.7F;
    int frames = scaled(kFullMove - kLostPerAttempt * (attempts - 1), haste);
    if (turbo) frames = scaled(frames, kTurbo);
    return slowed ? frames / kSlowedDivisor : frames;
}

float raisedDifficulty(float difficulty, int attempts) {
    // Adds 0.2 for one attempt, 0.1 for two and 0.05 for a timeout. A skipped question adds
    // nothing and must not be divided by.
    if (attempts != 0) difficulty += 0.2F / static_cast<float>(attempts);
    return std::clamp(difficulty, 0.0F, kHardestDifficulty);
}

int weakOpponent(int bandDraw) {
    constexpr std::array kWeakByTens{2, 3, 1, 1, 3, 2};
    // Each opponent stands here twice, so each is weak in a third of matches. A draw of 60 or more
    // makes at() throw.
    return kWeakByTens.at(bandDraw / 10);
}

// With 203 frames, slow and turbo together give a rival 101 and then 151; the human would get 304
// and then 152.
int drawOpponentMove(const OpponentPace& pace, Random& random) {
    int frames = drawPlainMove(pace, random);
    // A rival's move is halved before its turbo, the player's after it: they round down in different orders.
    if (pace.slowed) frames /= kSlowedDivisor;
    return pace.turbo ? scaled(frames, kTurbo) : frames;
}

Eagerness eagernessAt(int level) {
    if (level == 5) return {3, 2, 2};
    if (level == 10) return {4, 3, 3};
    return {2, 1, 1};
}

bool throwsTurbo(const Eagerness& eagerness, int chance, int allowance, int turbosThrown,
                 int questionsAsked) {
    return chance < eagerness.turboChance && turbosThrown < allowance && questionsAsked > 3;
}

int shortcutChance(int opponent, int level) {
    // At level 15 opponents 1 and 3 have 35 percent, while opponent 2 stays at 20.
    const bool spurred = opponent == 2 ? level == 5 || level == 10 : level % 5 == 0;
    return 20 + (spurred ? level : 0);
}

}  // namespace pelvaro
