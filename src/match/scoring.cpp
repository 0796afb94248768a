#include "match/scoring.h"

namespace pelvaro {

AnswerReward rewardFor(int attempts) {
    switch (attempts) {
        case 2: return {2, 16, 5};
        case 3: return {1, 8, 2};
        case 4: return {0, 1, 1};
        default: return {3, 24, 10};
    }
}

int pointsFor(int attempts, int secondsLeft, bool turbo) {
    const int base = attempts < 2 ? 400 : 480 - 80 * attempts;
    // The float nearest to 0.015, not the step above it that a move's length takes.
    const float haste = static_cast<float>(secondsLeft) * 0.015F + 0.7F;
    const int points = static_cast<int>(static_cast<float>(base) * haste);
    return (turbo ? points * 2 : points) / 4;
}

}  // namespace pelvaro
