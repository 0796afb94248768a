#pragma once

namespace pelvaro {

class Random;

// The arithmetic of the race. Lengths are in route frames.

// The attempts that a question counts when it was not answered in time.
inline constexpr int kTimeOutAttempts = 4;

// How far the human moves for a question. No attempts mean that the question was skipped.
int moveLength(int attempts, int secondsLeft, bool turbo, bool slowed);

// The difficulty after a question: it grows faster the fewer attempts were needed.
float raisedDifficulty(float difficulty, int attempts);

// --- The computer opponents, numbered 1 to 3.

// One opponent of each match is weak. `bandDraw` is the match's draw from 0 to 59.
int weakOpponent(int bandDraw);

struct OpponentPace {
    int humanMove = 0;
    bool weak = false;
    bool behindHuman = false;
    bool firstGame = false;  // the opponents go easy until a match has been finished
    bool slowed = false;
    bool turbo = false;
};

// Drawn around the human's own move, so that the race stays close.
int drawOpponentMove(const OpponentPace& pace, Random& random);

// How keen the opponents are on turbos and shortcuts. Levels 5 and 10 of the human are the hard ones.
struct Eagerness {
    int turboAllowance;  // an opponent's turbos stay below a draw that is below this
    int turboChance;     // in ten
    int shortcutLimit;   // for a match
};
Eagerness eagernessAt(int level);
// Whether a rival that is not stopped throws a turbo, from its draws: `chance` from 0 to 10, and `allowance`
// below the eagerness's own. None is thrown in the first three questions.
bool throwsTurbo(const Eagerness& eagerness, int chance, int allowance, int turbosThrown, int questionsAsked);

// In percent, at each junction.
int shortcutChance(int opponent, int level);

}  // namespace pelvaro
