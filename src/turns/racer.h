#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/maths.h"
#include "platform/scene/object_ref.h"
#include "turns/animation_extensions.h"
#include "turns/route.h"

namespace pelvaro {

class Trail;

inline constexpr float kTrailSeconds = 30;

// What can act on a move.
enum class Effect { Slow, Stop, Speed };

struct PlayerTrack {
    std::string whatAnimation = kMainRoute;  // the clip that the carrier is on
    float totalFrames = kMainRouteFrames;    // of that clip
    int pozTime = 0;                         // the main-route frame at which a halted move resumes
    float leftToPlay = 0;                    // the frames that it has still to go
};

// One of the four players: a vehicle on the route, an icon above it and a marker in the ranking column.
class Racer {
public:
    Racer(World& world, int player);

    PlayerTrack track;
    bool moving = false;       // a route stepper has yet to report
    bool hasMoved = false;     // its move of this round has been counted
    bool reverseSlow = false;  // its slow icon goes when the round ends
    bool reverseStop = false;  // and its stop icon

    int player() const { return player_; }
    ObjectRef carrier() const { return carrier_; }
    ObjectRef marker() const { return marker_; }
    ObjectRef vehicle() const;
    ObjectRef model() const;
    ObjectRef nameLabel() const;
    Trail& trail() const;
    std::string vehicleType() const;

    // --- On the route.

    bool isOnMainRoute() const { return track.whatAnimation == kMainRoute; }
    float position() const;
    int mainRouteFrame() const;
    RouteMove moveOf(float frames) const;
    // Sets `moving`, and gives the callback with which a route stepper clears it.
    AnimationExtensions::OnComplete departs();
    // Takes the carrier off its clip, and remembers where it was and how far it had to go.
    void halt(float framesLeft);
    void enter(const Shortcut& shortcut);
    void rejoinMainRoute(float framesLeft);

    // --- Its looks.

    void showMoving() const { playOnModel(" Move"); }
    void showIdle() const { playOnModel(" idle"); }
    void showIcon(Effect effect);
    void hideIcon();
    bool showsIcon(Effect effect) const { return icon_ == effect; }
    void setMark(Effect effect, bool shown) const;
    bool showsMark(Effect effect) const;
    ObjectRef markOf(Effect effect) const;
    // Both the icon and the mark.
    void show(Effect effect);
    void hide(Effect effect);
    // An opponent's marker shows what it throws.
    void showThrowing(Effect effect) const;
    // The ring that helps to find an opponent between rounds.
    void setBeacon(bool on) const;

private:
    void playOnModel(std::string_view motion) const;

    int player_;
    ObjectRef carrier_;
    ObjectRef marker_;
    ObjectRef iconEffect_;
    ObjectRef thrower_;
    std::optional<Effect> icon_;
    Vec3 turboMarkAt_{0};  // as the scene places it
};

using Racers = std::array<Racer, kPlayers>;

Racers findRacers(World& world);

// The player's route position, or -1 if there is no such player.
float GetCurrentPoints(const Racers& racers, int which);

}  // namespace pelvaro
