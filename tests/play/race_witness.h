#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/player_info.h"
#include "drive/driver.h"
#include "turns/route.h"

namespace pelvaro {

struct Match;

// One round, from the question (or the skip) to the ranking.
struct RoundSeen {
    std::int64_t beganAt = 0;
    std::int64_t endedAt = 0;
    std::array<float, kPlayers> from{};  // positions as it began
    std::array<float, kPlayers> to{};    // and as it ended
    int bestOpponent = 0;                // as it began

    // The human's question as it was settled; no attempts if none was asked.
    int attempts = 0;
    int seconds = 0;
    bool turbo = false;
    int usedUp = 0;  // answers that had left the card, the right one among them
    bool stopped = false;
    bool slowed = false;  // an opponent's slow lay in wait for the human's move
    int humanMove = -1;   // in frames; -1 until it set off

    // What each opponent was sent off with; -1 for one that stayed.
    std::array<int, kPlayers> moves{-1, -1, -1, -1};
    std::array<bool, kPlayers> turbos{};
};

// The human's carrier changed clips.
struct ClipChange {
    std::string from;
    std::string to;
    float positionBefore = 0;
    float positionAfter = 0;
};

// A spin of the slot machine, and what the profile held around it.
struct Spin {
    PlayerInfo before;
    PlayerInfo after{.level = 0};  // until it has ended
};

// What the matches showed, learnt by looking at every frame and never by acting. It lays out every text
// as it looks, so that a missing glyph is reported.
class RaceWitness {
public:
    explicit RaceWitness(Driver& driver);
    ~RaceWitness();
    RaceWitness(const RaceWitness&) = delete;
    RaceWitness& operator=(const RaceWitness&) = delete;

    std::vector<RoundSeen> rounds;  // of every match, ended ones only
    std::vector<ClipChange> clipChanges;
    std::vector<std::string> crossroads;  // the junction of each offer
    int casinoVisits = 0;
    std::vector<Spin> spins;
    int energyOffers = 0;
    int questionsAfterAnOffer = 0;  // opened after the first energy offer
    int lowestEnergy = kFullEnergy;
    int matchesEnded = 0;                 // that reached the finish
    std::vector<std::string> hintsShown;  // the texts of the tutorial's hints
    std::array<std::string, 5> hints;     // every text that a hint can have, by kind

private:
    void look();
    void lookAt(Match& match);

    Driver& driver_;
    const Match* match_ = nullptr;
    std::optional<RoundSeen> round_;
    bool slowWaiting_ = false;
    // What the last frame showed.
    bool underWay_ = false;
    bool settled_ = false;
    std::array<bool, kPlayers> moving_{};
    std::string clip_;
    float position_ = 0;
    bool offered_ = false;
    bool casino_ = false;
    bool spinning_ = false;
    bool energyOffer_ = false;
    bool open_ = false;
    bool over_ = false;
    bool hint_ = false;
};

}  // namespace pelvaro
