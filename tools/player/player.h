#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "match/race_report.h"
#include "platform/base/random.h"

namespace pelvaro {

enum class Skill {
    Perfect,   // knows every answer, and gives it after 2 seconds
    Average,   // knows six in ten and guesses the rest, after 3 to 8 seconds
    Guessing,  // tries the answers at random, after 1 to 3 seconds
    Absent,    // lets every question run out
};

// Whatever a hint of the first match asks for is done regardless.
struct Habits {
    Skill skill = Skill::Perfect;
    bool takesShortcuts = false;
    bool spins = false;      // for as long as the slot machine stays
    bool usesHelps = false;  // turbo and remove-answer, at every question
    bool usesTraps = false;  // slow and stop, before every round
    bool buysEnergy = true;  // or else waits for it
};

// Somebody who plays the game from whatever screen it is on, by taps on visible buttons alone. All that it
// knows beyond the screen is how the race stands, and so the right answer. Being stuck throws.
class Player {
public:
    explicit Player(Driver& driver, Habits habits = {}, std::uint64_t seed = 0);

    Habits habits;

    struct Tap {
        std::int64_t frame;
        std::string button;
    };
    // Every tap that it has made, in order.
    const std::vector<Tap>& taps() const { return taps_; }

    // Plays match after match until the condition holds. It is asked between taps and at every frame of
    // waiting, and no button is tapped in the frame in which it is first seen.
    void playUntil(const std::function<bool()>& condition);
    void playUntilItSees(std::string_view button);
    // Until the main view of the menu takes taps; through the rest of the match, if one is being played.
    void goToMenu();
    bool menuTakesTaps();
    // Through the next match, or the rest of this one, and back to the menu.
    void playMatch();

    // Whether a tap would reach the button, and something of it is drawn. "parent/name" tells namesakes
    // apart.
    bool sees(std::string_view button);
    // The button of the answer in that slot.
    static std::string answerButton(int slot);

private:
    // Each of these gives the button to tap, or nothing to wait.
    std::string choose();
    std::string chooseInMatch(const RaceReport& race);
    std::string chooseOnBoard(const RaceReport& race);
    std::string chooseAnswer(const RaceReport& race);
    std::string followHint();
    std::string firstSeen(std::initializer_list<std::string_view> buttons);
    std::string firstUntried(std::initializer_list<std::string_view> buttons);

    void think();

    Driver& driver_;
    Random random_;
    std::vector<Tap> taps_;

    // What has been tapped since the vehicle last moved: a purchase that fails is not tried again.
    std::set<std::string, std::less<>> tried_;
    float position_ = 0;

    // The question at hand.
    std::string question_;
    std::int64_t answerFrame_ = 0;
    bool knowsAnswer_ = false;
    int guess_ = 0;
};

}  // namespace pelvaro
