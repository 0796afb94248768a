/*
 * Stands in for an offer wall and for video adverts where there are none. The offer wall answers
 * requests with events that reach its listener through the inbox, with a balance of zero and no
 * offers; the video part has nothing for any zone and ignores requests to show something.
 */
#pragma once

#include "desktop/services/overlay.h"

// The advert networks of a build that has none.
namespace pelvaro {

class EmptyOfferWall : public OfferWall {
public:
    EmptyOfferWall(Inbox& inbox, Overlay& overlay) : inbox_(inbox), overlay_(overlay) {}

    // There is room for one listener: a later one replaces it.
    void subscribe(std::function<void(const OfferWallEvent&)> listener) override {
        listener_ = std::move(listener);
    }
    void connect(const std::string& /*applicationId*/, const std::string& /*key*/) override {
        raise(Kind::Connected);
    }
    void readBalance() override { raise(Kind::BalanceRead); }
    // With a balance of zero only zero points can be spent: spend(0) succeeds and spend(5) fails.
    void spend(int points) override { raise(points == 0 ? Kind::PointsSpent : Kind::SpendFailed); }
    int currentBalance() const override { return 0; }
    void showOffers() override {
        overlay_.toast(HostText::NoOffers);
        raise(Kind::ShowOffersFailed);
    }
    void showEarnedAlert() override {}
    void setPaused(bool /*paused*/) override {}

private:
    using Kind = OfferWallEvent::Kind;

    void raise(Kind kind) {
        // The listener is looked up when the message runs, so one set after the request but before
        // that moment still hears of it.
        inbox_.post([this, kind](World&) {
            if (listener_) listener_({kind});
        });
    }

    Inbox& inbox_;
    Overlay& overlay_;
    std::function<void(const OfferWallEvent&)> listener_;
};

class NoVideos : public VideoAdverts {
public:
    bool hasVideo(const std::string& /*zone*/) const override { return false; }
    bool hasRewardedVideo(const std::string& /*zone*/) const override { return false; }
    void showVideo(const std::string& /*zone*/) override {}
    void showRewardedVideo(const std::string& /*zone*/) override {}
};

}  // namespace pelvaro
