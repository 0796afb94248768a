#pragma once

#include "platform/host/networks.h"
#include "platform/scene/script.h"

namespace pelvaro {

// Turns the points that the player has earned on the offer wall into coins, one for one.
class OfferWallSample : public Script {
public:
    using Script::Script;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPauseChanged(bool pauseStatus) override;

    bool shouldTransition = false;  // while it is set, the network does not hear of the background

private:
    OfferWall& network() const;
    void handle(const OfferWallEvent& event);
    void HandleGetTapPointsSucceeded(int balance);
    void HandleSpendTapPointsSucceeded(int points);
    void spend(int points);

    int coinsToTake_ = 0;  // the points of the spend that is not answered yet
    // Found in the first scene, which cannot take coins. They stay unspent until they can be paid, so a
    // player who quits there loses nothing.
    int heldPoints_ = 0;
};

}  // namespace pelvaro
