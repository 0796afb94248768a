#pragma once

#include <array>
#include <map>
#include <string>

#include "content/text_tables.h"
#include "progress/coin_shop.h"
#include "progress/venue.h"
#include "turns/mascot.h"
#include "turns/match_state.h"
#include "turns/race_state.h"
#include "turns/racer.h"
#include "turns/ranking.h"
#include "turns/stage/bag.h"
#include "turns/stage/card.h"
#include "turns/stage/hints.h"
#include "turns/stage/hud.h"

namespace pelvaro {

class CameraScript;

// One match: the facts and the pieces of the scene that its sequences and its input sections share. The
// controller owns it, and runs every sequence that refers to it.
struct Match : Venue {
    Match(Script& controller, const ScriptSettings& settings, Progress& progress, RaceState& race);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    RaceState& race;
    GameTextTable tekstovi;  // the interface texts

    Round round;
    Question question;
    Tally tally;
    Standings standings;
    std::array<Opponent, kPlayers - 1> opponents;
    int vrednostNeka = 0;  // the draw that decides which opponent is weak
    Traps traps;
    const Shortcut* kojaPrecica = nullptr;  // the shortcut on offer
    Casino casino;
    Modes modes;
    Ending ending;
    HouseAdvert advert;

    Racers racers;
    Card card;
    Bag bag;
    Tutorial tutorial;
    Mascot mascot;
    CoinShop shop;
    ContinueButton continueButton;
    PauseButton pauseButton;
    RankingColumn rankingColumn;
    std::map<Item, MeshPtr> prizePictures;  // of the slot machine

    Racer& human() { return racers[kHuman]; }
    Opponent& opponent(int number) { return opponents.at(number - 1); }
    CameraScript& camera() const;

    // Stops the sequences of that name, and starts this one under it.
    void restart(const std::string& name, Sequence sequence) const;

    // Lowers waitForOthers, once for each player in a round, however often its move was interrupted.
    void countMove(Racer& racer);
    // An opponent has made the human skip the next question.
    bool isHumanStopped() const;
    void showHumanStopped();
    void setBeacons(bool on) const;
    void playScoreStars() const;

    // Changes the stock of an item, stores it without saving, and shows it.
    void addItem(Item item, int count) const;
    void advance(Achievement tile, int amount = 1) const;
};

}  // namespace pelvaro
