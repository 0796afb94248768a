/*
 * Settles a tap on an answer. judgeAnswer first records the attempt in the question, and one of
 * two helpers then acts on it: a right answer stops the clock, pays out and starts the human's
 * move, while a wrong one ends the streak and leaves the clock running.
 */
#include "match/judging.h"

#include "match/experience.h"
#include "match/scoring.h"
#include "match/wallet.h"
#include "platform/runtime.h"
#include "turns/match.h"
#include "turns/player_move.h"
#include "turns/question_round.h"

namespace pelvaro {
namespace {

void payForAnswer(Match& match) {
    const Question& question = match.question;
    const AnswerReward reward = rewardFor(question.pokusaj);
    match.card.celebrateAnswer(question.tacanOdgovor, reward.burstParticles);
    shootCoins(match, reward.coins, 0.6, 0.2);
    match.showNumber("Score2", reward.coins);

    // With 11 seconds left, no turbo and a right first attempt, this is 400 * 0.865 = 346, cut to
    // a quarter and rounded down: 86.
    const int points = pointsFor(question.pokusaj, question.timerTextInt, question.speeed);
    match.showNumber("Score", points);
    match.tally.scoreOnLevel += points;
    earnAnswerExperience(match, reward.experience);
}

void countStreak(Match& match) {
    constexpr Achievement kStreak = Achievement::AnswersInARow;
    // The attempt test comes first, so a late right answer does not lengthen the streak. Reaching
    // the goal exactly completes the achievement; a longer streak does not complete it again.
    if (match.question.pokusaj != 1 || ++match.tally.answersInARow != Achievements::goal(kStreak)) return;
    match.progress.achievments.complete(kStreak, match.preferences);
}

void acceptAnswer(Match& match) {
    match.playSound("correctAnswer");
    stopCountdown(match);
    match.mascot.cues.playTacno = true;
    ++match.player.answeredQuestions;
    match.store({&PlayerInfo::answeredQuestions});
    payForAnswer(match);
    showPlayerProfile(match);
    ++match.tally.questionsInAGame;
    countStreak(match);
    startHumanMove(match);
}

void rejectAnswer(Match& match, int slot) {
    match.playSound("wrongAnswer");
    match.tally.answersInARow = 0;
    if (!match.mascot.isPlaying("Karakter zbunjen loop")) match.mascot.cues.playNetacno = true;
    match.card.dismissAnswer(slot);
}

}  // namespace

void judgeAnswer(Match& match, std::optional<int> slot) {
    Question& question = match.question;
    if (slot && question.isUsedUp(*slot)) return;
    if (slot) question.odgovori += Question::digit(*slot);
    // Counted before judging, since the rewards take an attempt number that includes the right
    // one.
    ++question.pokusaj;
    if (slot == question.tacanOdgovor) {
        acceptAnswer(match);
    } else {
        rejectAnswer(match, slot.value_or(0));
    }
}

}  // namespace pelvaro
