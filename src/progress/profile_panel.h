#pragma once

#include <string>

#include "progress/venue.h"

// The panel "Meni profil", which is the profile in the menu and the pause menu in the match.
namespace pelvaro {

struct ProfileLabels {
    std::string inventory;
    std::string level;
    std::string gamesWon;
    std::string answeredQuestions;
};

// Stretches a bar, and its picture with it.
void fillBar(Object& bar, Object& picture, float fraction);

// The name, the captions, the level and the totals.
void showProfile(const Venue& venue, const ProfileLabels& labels);
// The level, and the experience as a text and as a bar.
void showLevel(const Venue& venue, const std::string& levelLabel);
void showItemCounts(const Venue& venue);

// Holds the panel closed, as a scene starts.
void parkProfilePanel(const Venue& venue);
// Holds the ranking page closed, for the panel's next opening.
void resetRankingPage(const Venue& venue);
// Refreshes the item counts and the no-connection sign, and brings the panel in.
void bringInProfilePanel(const Venue& venue);
void sendOutProfilePanel(const Venue& venue);

}  // namespace pelvaro
