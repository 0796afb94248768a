#pragma once

#include <array>
#include <string>

namespace pelvaro {

struct Match;

inline constexpr const char* kEndCard = "KRAJ kartica";
inline constexpr std::array kGiftBoxes{"poklon1", "poklon2", "poklon3"};

// A vehicle has reached the finish: "auto1", the human's, or "player2" to "player4". Only the first counts.
void TheEnd(Match& match, const std::string& winner);

void playLeaderboard(const Match& match);
void sendLeaderboardAway(const Match& match);

}  // namespace pelvaro
