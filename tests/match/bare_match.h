#pragma once

#include <functional>
#include <string>

#include "match/manager.h"
#include "services/services.h"
#include "support/test_world.h"

namespace pelvaro {

// A match on a straight road, with no more of a scene than its rules depend on. All that is only for show is
// missing, so the faults for missing things are put up with; any other fails the test.
class BareMatch : public testing::Test {
protected:
    BareMatch();
    ~BareMatch() override;

    // Loads the scene. Set the profile and the preferences first.
    void load();
    Match& match();

    // Returns whether it came true within a minute.
    bool runUntil(const std::function<bool()>& condition);
    bool runToQuestion();
    bool runToContinue();

    // Whatever else would cover it, unless its collider is off.
    void tap(const std::string& path);
    // Presses one object and lets go over another.
    void tapAcross(const std::string& pressed, const std::string& released);
    void tapSlot(int slot);
    void answerRight() { tapSlot(match().question.tacanOdgovor); }
    void answerWrong(int offset) { tapSlot((match().question.tacanOdgovor + offset) % kAnswerSlots); }
    void tapContinue() { tap(ContinueButton::kName); }

    // Puts a player on the main route without its meeting anything on the way.
    void place(int racer, float frame);

    Progress progress;
    PlayerInfo& player = progress.player;
    Services services;
    RaceState race;
    TestWorld test;
};

}  // namespace pelvaro
