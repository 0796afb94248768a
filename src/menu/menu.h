#pragma once

#include "menu/menu_texts.h"
#include "progress/coin_shop.h"
#include "progress/venue.h"
#include "services/input.h"

namespace pelvaro {

// What the menu keeps from one visit to the next.
struct MenuHistory {
    int rater = -1;                 // visits before this one
    bool gotovoUcitavanje = false;  // the planet's way from the first scene into the menu has ended
};

// Who has the input, and which screen is showing.
struct MenuModes {
    bool onlyRate = false;         // the rate prompt is open
    bool playingAdds = false;      // the house banner is coming, out or leaving
    bool quitApp = false;          // the quit dialog is open
    bool aprvoeNoNet = false;      // the no-internet panel is open
    bool loading = false;          // a social login is under way
    bool menuClickable = false;    // clear while the privacy panel is shown
    bool profilAktivan = false;    // the profile panel is open
    bool outLeaderboard = false;   // and so is its ranking page
    bool inAppAktivan = false;     // the coin shop is open
    bool NotClickable = false;     // the achievements screen is showing
    bool stopEverything = false;   // a tooltip is showing
    bool stopAch = false;          // and it is an achievement's
    bool waitForCheck = false;     // the play button has been tapped
    bool loadingDontMove = false;  // the planet has stopped spinning
};

// One visit of the menu: what all of its sections work on.
struct Menu {
    Venue venue;
    const InputShim& input;
    MenuHistory& history;
    MenuTexts texts;
    CoinShop shop{venue};
    MenuModes modes;
};

}  // namespace pelvaro
