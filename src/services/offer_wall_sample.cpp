/*
 * Empties the player's point balance into coins through a chain of events. onStart asks for the
 * balance, the BalanceRead event leads to spend, and the PointsSpent event that answers it sends
 * the coins to the camera. coinsToTake_ is above zero while a spend is unanswered, which keeps a
 * second balance reading from spending the same points again. In "Intro" the points wait in
 * heldPoints_, and onFrame tries them again.
 */
#include "services/offer_wall_sample.h"

#include <utility>

#include "platform/runtime.h"

namespace pelvaro {
namespace {

using Kind = OfferWallEvent::Kind;

constexpr int kCoinParticles = 10;

const char* describe(Kind kind) {
    switch (kind) {
        case Kind::Connected: return "connected";
        case Kind::ConnectFailed: return "could not connect";
        case Kind::BalanceRead: return "balance read";
        case Kind::BalanceFailed: return "could not read the balance";
        case Kind::PointsSpent: return "points spent";
        case Kind::SpendFailed: return "could not spend points";
        case Kind::PointsAwarded: return "points awarded";
        case Kind::AwardFailed: return "could not award points";
        case Kind::PointsEarned: return "points earned";
        case Kind::FullScreenAdLoaded: return "full-screen advert loaded";
        case Kind::FullScreenAdFailed: return "no full-screen advert";
        case Kind::DisplayAdLoaded: return "display advert loaded";
        case Kind::DisplayAdFailed: return "no display advert";
        case Kind::VideoStarted: return "video started";
        case Kind::VideoFailed: return "video failed";
        case Kind::VideoCompleted: return "video completed";
        case Kind::ViewOpened: return "view opened";
        case Kind::ViewClosed: return "view closed";
        case Kind::ShowOffersFailed: return "could not show offers";
    }
    return "unknown event";
}

}  // namespace

OfferWall& OfferWallSample::network() const { return world().host().offerWall; }

void OfferWallSample::onCreate() {
    world().log().info("Offer wall: subscribing to its events");
    // An event may come after the script's object is gone, so the reference is tested before
    // `this` is touched.
    network().subscribe([this, self = ObjectRef(object())](const OfferWallEvent& event) {
        if (self) handle(event);
    });
}

void OfferWallSample::onStart() {
    const ProductSettings& settings = world().host().settings;
    if (!settings.offerWallId.empty()) network().connect(settings.offerWallId, settings.offerWallKey);
    network().readBalance();
}

void OfferWallSample::onFrame() {
    if (heldPoints_ > 0) spend(heldPoints_);
}

void OfferWallSample::onPauseChanged(bool pauseStatus) {
    world().log().info(pauseStatus ? "Offer wall: paused" : "Offer wall: resumed");
    if (!shouldTransition) network().setPaused(pauseStatus);
    if (!pauseStatus) network().readBalance();
}

void OfferWallSample::handle(const OfferWallEvent& event) {
    const std::string points = event.points == 0 ? "" : " (" + std::to_string(event.points) + ")";
    world().log().info(std::string("Offer wall: ") + describe(event.kind) + points);

    if (event.kind == Kind::BalanceRead) HandleGetTapPointsSucceeded(event.points);
    if (event.kind == Kind::PointsSpent) HandleSpendTapPointsSucceeded(event.points);
    // Without this the refused spend would still count as pending, and no later balance would be
    // spent.
    if (event.kind == Kind::SpendFailed) coinsToTake_ = 0;
    if (event.kind == Kind::PointsEarned) network().showEarnedAlert();
}

void OfferWallSample::HandleGetTapPointsSucceeded(int balance) {
    if (coinsToTake_ == 0) spend(balance);
}

void OfferWallSample::HandleSpendTapPointsSucceeded(int points) {
    if (coinsToTake_ == 0) return;
    // Cleared as it is read: clearing it after the spend below would wipe the new amount.
    world().find("Main Camera")->sendMessage("AnimInApp", std::exchange(coinsToTake_, 0), Receiver::Required);
    if (network().currentBalance() >= 1) spend(points);
    world().find("coins partikli")->particles().emit(kCoinParticles);
}

void OfferWallSample::spend(int points) {
    const bool canBePaid = world().sceneName() != "Intro";
    // A balance of 30 in "Intro" is only stored; in the next scene onFrame passes the 30 back,
    // heldPoints_ becomes 0 and the spend goes out.
    heldPoints_ = canBePaid ? 0 : points;
    if (!canBePaid || points <= 0) return;
    // Noted before the request, because a PointsSpent event is ignored while coinsToTake_ is 0.
    coinsToTake_ = points;
    network().spend(points);
}

}  // namespace pelvaro
