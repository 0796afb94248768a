#pragma once

#include <string>

#include "content/question.h"
#include "turns/route.h"

// The plain facts of one match, by subject.
namespace pelvaro {

inline constexpr int kAnswerSlots = 4;

// The question at hand.
struct Question {
    QuestionRecord pitanje;  // as it was drawn
    int tacanOdgovor = 0;    // the slot of the right answer
    std::string odgovori;    // the digits 1 to 4 of the slots that are used up
    int pokusaj = 0;         // attempts
    int timerTextInt = 0;    // seconds left
    int Removee = 0;         // answers that the help has removed
    bool speeed = false;     // turbo was taken
    bool clickAble = false;  // the answers have the input
    bool settled = false;    // answered or timed out, though clickAble lasts a moment longer
    bool dontHide = false;   // it was skipped, so there is no card to close

    static char digit(int slot) { return static_cast<char>('1' + slot); }
    bool isUsedUp(int slot) const { return odgovori.find(digit(slot)) != std::string::npos; }
    bool isOpen() const { return clickAble && !settled; }
};

// The course of a round: question, four moves, ranking, Continue.
struct Round {
    bool firstquestion = true;  // none has been asked yet
    // From the intro or a question until the ranking. Continue is neither shown nor obeyed meanwhile, for a
    // second round must never start inside the first.
    bool underWay = true;
    bool playAll = true;  // holds the opponents back until the human moves
    int waitForOthers = kPlayers;
    bool waitForContinue = false;
    float tezina = 1;                      // difficulty
    int moveBy = 0;                        // the human's move, in route frames
    std::string dodatniTekst = "Regular";  // the pace of the human's engine sound: Regular, Fast or Slow
    float VremeIzmedju = 0;                // when the trail was last trimmed
    int counterUnload = 0;                 // moves since unused assets were released
    int appearAt = 5;                      // the shop opens by itself after this many right answers
    bool shopCameByItself = false;         // which it does once a match
    bool postOnce = false;                 // sharing a question has been offered
};

// How the human is doing.
struct Tally {
    int questionsInAGame = 0;  // right answers, and questions that a return from the background ended
    int answersInARow = 0;     // at the first try
    int scoreOnLevel = 0;
    bool noHelp = true;  // no power-up has been used
};

struct Opponent {
    int speedNumber = 0;   // turbos used
    bool speed = false;    // uses one on this move
    bool slowPl = true;    // still has its one slow
    bool stopPl = true;    // still has its one stop
    bool plySlow = false;  // has slowed the human's next move
    bool plystop = false;  // has made the human skip the next question
    int plShortcuts = 0;   // shortcuts taken
};

// What lies in wait for the opponents' next moves.
struct Traps {
    bool slowee = false;     // all are slowed
    bool sloweeBot = false;  // and by one of their own
    bool stopee = false;     // the best placed is stopped
};

// Which panel has the input.
struct Modes {
    bool buySmall = false;            // energy for coins
    bool buyEnergy = false;           // the energy pack
    bool stopToPost = false;          // a wall post is under way
    bool loading = false;             // the match is being left, or a login is under way
    bool disconectBool = false;       // the quit dialog
    bool stopEverything = false;      // a help text
    bool InAppOut = false;            // the coin shop
    bool profilOut = false;           // the pause menu
    bool outLeaderboard = false;      // its leaderboard page
    bool pauzirano = false;           // the pause button has hidden Continue and stopped the mascot
    bool reverseProfilStuff = false;  // the shop was opened from the pause menu
    bool shareQuestion = false;       // the prompt to share the question
    bool AparatOut = false;           // the slot machine
    bool PitanjeZaPrecicu = false;    // the crossroads offer
};

struct Casino {
    bool spinning = false;
    int kazinoNumber = 0;  // spins in this match
};

struct Ending {
    bool kraj = false;            // somebody has reached the finish
    bool kraj2 = false;           // the end card is in
    bool flipKartice = false;     // it has been turned
    bool endOnNextClick = false;  // a gift was taken
};

struct HouseAdvert {
    bool playingAdds = false;  // the icon is out or coming out, and the mascot keeps still for it
    bool outAdd = false;       // it takes taps
    bool hiding = false;
    std::string iTunesLink;
};

// One-shot cues for the mascot.
struct MascotCues {
    bool playPitanja = false;  // a question
    bool playTacno = false;    // a right answer
    bool playNetacno = false;  // a wrong one
    bool playContinue = false;
    float timeIdle = 0;  // since when it has been idle; 0 while it is busy
};

}  // namespace pelvaro
