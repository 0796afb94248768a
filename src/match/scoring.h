#pragma once

namespace pelvaro {

// What a right answer pays.
struct AnswerReward {
    int coins;
    int burstParticles;
    int experience;
};

// `attempts` includes the right one.
AnswerReward rewardFor(int attempts);
int pointsFor(int attempts, int secondsLeft, bool turbo);

}  // namespace pelvaro
