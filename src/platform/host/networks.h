/*
 * Sets out the calls and replies between the game and its social, offer wall and video services.
 * Most social calls take a callback for their own reply, while the offer wall reports through one
 * event type to a subscribed listener. The video interface has neither: it is asked whether a zone
 * has a video, and told to show one.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// The social and advert networks. Every reply comes between frames, never from inside the call.
namespace pelvaro {

struct SocialResult {
    std::string error;  // empty on success
    // Kept apart from `error`, so a reader that treats a cancelled action differently has to look
    // at both.
    bool cancelled = false;
    std::map<std::string, std::string> fields;
};

struct SharedLink {
    std::string link;
    std::string title;
    std::string description;
    std::string pictureLink;
};

class SocialNetwork {
public:
    using Reply = std::function<void(const SocialResult&)>;

    virtual ~SocialNetwork() = default;

    // `done` carries no result, so a failure cannot be told through it.
    virtual void initialise(std::function<void()> done) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void logIn(const std::vector<std::string>& readPermissions, Reply reply) = 0;
    virtual void logOut() = 0;
    virtual void graphRequest(const std::string& query, Reply reply) = 0;
    virtual void shareLink(const SharedLink& link, Reply reply) = 0;
};

struct OfferWallEvent {
    // An event names the kind of request it answers but not which one, so two spends under way at
    // once cannot be told apart by their events.
    enum class Kind {
        Connected,
        ConnectFailed,
        BalanceRead,
        BalanceFailed,
        PointsSpent,
        SpendFailed,
        PointsAwarded,
        AwardFailed,
        PointsEarned,
        FullScreenAdLoaded,
        FullScreenAdFailed,
        DisplayAdLoaded,
        DisplayAdFailed,
        VideoStarted,
        VideoFailed,
        VideoCompleted,
        ViewOpened,
        ViewClosed,
        ShowOffersFailed,
    };

    Kind kind;
    // Stays 0 unless the sender sets it, so `kind` has to tell an amount of nothing from an event
    // without an amount.
    int points = 0;
};

class OfferWall {
public:
    virtual ~OfferWall() = default;

    virtual void subscribe(std::function<void(const OfferWallEvent&)> listener) = 0;
    virtual void connect(const std::string& applicationId, const std::string& key) = 0;
    virtual void readBalance() = 0;
    virtual void spend(int points) = 0;
    virtual int currentBalance() const = 0;
    virtual void showOffers() = 0;
    virtual void showEarnedAlert() = 0;
    virtual void setPaused(bool paused) = 0;
};

class VideoAdverts {
public:
    virtual ~VideoAdverts() = default;

    virtual bool hasVideo(const std::string& zone) const = 0;
    virtual bool hasRewardedVideo(const std::string& zone) const = 0;
    virtual void showVideo(const std::string& zone) = 0;
    virtual void showRewardedVideo(const std::string& zone) = 0;
};

}  // namespace pelvaro
