/*
 * Gives names to fixed places in a text table; the numbers are explicit and skip some places, such
 * as 2, 9 to 13 and 15, so they must change together with the table's order.
 */
#pragma once

#include <cstddef>

namespace pelvaro {

// Places in the match's table of interface texts.
enum GameText : std::size_t {
    kMainMenuText = 1,
    kWinnerText = 3,
    kInventoryText = 4,
    kLevelText = 5,
    kGamesWonText = 6,
    kAnsweredText = 7,
    kFirstHelpText = 8,
    kEnergyOfferText = 14,
    kRaceText = 16,
    kPickRewardText = 17,
    kShareScoreText = 18,
    kShareQuestionText = 19,
    kTokenText = 20,
    kContinueHintText = 21,
    kRateText = 22,
    kHelpsHintText = 23,
    kTrapsHintText = 24,
    kCrossroadsHintText = 25,
    kAttackedHintText = 26,
};

}  // namespace pelvaro
