#pragma once

#include "content/language.h"
#include "content/player_info.h"
#include "content/question_bags.h"
#include "progress/achievements.h"
#include "progress/game_clock.h"
#include "progress/sounds.h"
#include "progress/top_players.h"

namespace pelvaro {

// What the game knows of its player, for the whole run.
struct Progress {
    PlayerInfo player;
    Language language;
    QuestionBags bags;
    Switches switches;
    Achievements achievments;
    TopPlayers topPlayers;
    GameClock clock;
};

}  // namespace pelvaro
