#pragma once

#include "progress/progress.h"

namespace pelvaro {

// The experience that must be passed to leave the player's level.
constexpr int experienceNeed(const PlayerInfo& player) {
    return player.level == 1 ? 50 : player.prevLevelExp + 50 * player.level + 150;
}

constexpr bool isLevelUpDue(const PlayerInfo& player) { return player.expiriance > experienceNeed(player); }

// A level-up has two halves, because after an answer the second waits for the popup. Neither stores anything.
inline void spendLevelNeed(PlayerInfo& player) { player.expiriance -= experienceNeed(player); }

inline void raiseLevel(Progress& progress) {
    progress.player.prevLevelExp = experienceNeed(progress.player);
    progress.achievments.copyLevel(++progress.player.level);
}

}  // namespace pelvaro
