#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "player/player.h"

namespace pelvaro {

// The pictures that a tour takes, by name.
inline constexpr std::array<std::string_view, 45> kScreens{"ring",
                                                           "menu-login-hint",
                                                           "menu",
                                                           "profile",
                                                           "profile-tip",
                                                           "ranking",
                                                           "shop-items",
                                                           "shop-coins",
                                                           "options",
                                                           "privacy",
                                                           "achievements",
                                                           "achievement-tip",
                                                           "dialog-quit",
                                                           "dialog-no-internet",
                                                           "gift",
                                                           "gift-open",
                                                           "rate",
                                                           "match-countdown",
                                                           "match-intro",
                                                           "card-book",
                                                           "card-flag",
                                                           "card-photo",
                                                           "card-map",
                                                           "hint-continue",
                                                           "hint-helps",
                                                           "hint-crossroads",
                                                           "hint-traps",
                                                           "vehicle-car",
                                                           "vehicle-train",
                                                           "vehicle-boat",
                                                           "vehicle-plane",
                                                           "crossroads-1",
                                                           "crossroads-2",
                                                           "crossroads-3",
                                                           "crossroads-4",
                                                           "slot-machine",
                                                           "slot-machine-prize",
                                                           "round-end",
                                                           "pause",
                                                           "pause-quit-dialog",
                                                           "energy-for-coins",
                                                           "win",
                                                           "loss",
                                                           "gift-boxes",
                                                           "gift-box-open"};

// Something worth a picture, which shows up by itself as a match goes on.
struct Sight {
    std::string name;
    std::function<bool()> inView;
    double settle = 1;  // seconds between seeing it and taking the picture
    // Done after the picture, before the player plays on. A sight without a name is only a deed.
    std::function<void()> then;
};

// Walks through the game as a player would, and photographs every screen and panel that it comes to.
class Tour {
public:
    Tour(Driver& driver, std::filesystem::path folder);

    // Picks the language on the ring, with as few taps as a player would need.
    void chooseLanguage(std::string_view code);
    void menu();
    void firstMatch();
    // Without energy, and badly played.
    void lostMatch();
    // Until every card and vehicle has come up, for a few matches at most.
    void moreMatches();
    // The next launch, with a gift waiting and the rating asked for.
    void relaunch();

    // What went wrong, and which screens have no picture.
    std::vector<std::string> missed() const;
    int taken() const { return static_cast<int>(taken_.size()); }
    // Texts that look wrong on some screen.
    const std::vector<std::string>& notes() const { return notes_; }

private:
    void shot(const std::string& name);
    void inspectTexts(const std::string& screen);
    void settle(double seconds = 1.5);
    // A screen opened by taps and left by taps. Reports what could not be done, and goes on.
    void visit(const std::string& name, const std::vector<std::string>& wayIn,
               const std::vector<std::string>& wayOut);
    // A tip that shows while the button is held.
    void visitTip(const std::string& name, std::string_view button);
    void tapWhenSeen(std::string_view button);
    void arriveAtMenu();
    void attempt(const std::string& name, const std::function<void()>& steps);
    // Plays on until every sight has been photographed, or the match is over.
    void watchMatch(std::vector<Sight> sights);
    void report(const std::string& name, const std::string& why);

    Sight slotMachineSight();
    std::vector<Sight> roadSights();
    std::vector<Sight> endSights(bool withGifts);
    bool drawn(std::string_view name);
    bool pastFirstJunction();
    double secondsUnderWay();

    Driver& driver_;
    Player player_;
    std::filesystem::path folder_;
    std::vector<std::string> missed_;
    std::vector<std::string> notes_;
    std::set<std::string, std::less<>> taken_;
    std::size_t faultsTold_ = 0;
    // How long the player's vehicle has been moving.
    std::int64_t lastFrame_ = -1;
    float lastPosition_ = 0;
    std::int64_t framesMoving_ = 0;
};

}  // namespace pelvaro
