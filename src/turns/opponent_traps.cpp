/*
 * Lets one opponent use its slow or its stop against the others. A Decision goes through five
 * rules in the order that the opponent's Temper gives, and each rule checks for itself whether it
 * applies; one that fires does not end the round of rules. The results are flags in the match's
 * traps and in the opponent's own state, together with the icons that show them.
 */
#include "turns/opponent_traps.h"

#include <array>

#include "platform/runtime.h"
#include "turns/match.h"

namespace pelvaro {
namespace {

enum class Rule { SlowHuman, StopHuman, RandomStop, StopFirstRival, StopSecondRival };

// Leads are in main-route frames; a draw is from 0 to 9.
struct Temper {
    int leadToSlow;
    // Draws below this refuse: 3 lets the seven draws from 3 to 9 through, 6 only four of them.
    int drawToSlow;
    int leadToStop;
    std::array<int, 2> rivals;
    std::array<Rule, 5> rules;  // in the order in which it tries them
};

using enum Rule;
// Row 0 belongs to player 1. The rivals are the other two opponents, without the human, who has
// rules of his own.
constexpr std::array<Temper, kPlayers - 1> kTempers{{
    {300, 3, 800, {2, 3}, {SlowHuman, StopHuman, RandomStop, StopFirstRival, StopSecondRival}},
    {600, 6, 300, {1, 3}, {SlowHuman, StopHuman, RandomStop, StopFirstRival, StopSecondRival}},
    {300, 6, 800, {1, 2}, {SlowHuman, StopHuman, StopFirstRival, RandomStop, StopSecondRival}},
}};
constexpr int kRivalLeadToStop = 800;
// Draws of 4 to 9 pass, six in ten.
constexpr int kDrawToStop = 4;

class Decision {
public:
    Decision(Match& match, int player)
        : match_(match),
          racer_(match.racers.at(player)),
          self_(match.opponent(player)),
          temper_(kTempers.at(player - 1)) {}

    void make() {
        for (const Rule rule : temper_.rules) {
            switch (rule) {
                case SlowHuman: considerSlow(); break;
                case StopHuman: considerStop(kHuman, temper_.leadToStop); break;
                case RandomStop: considerRandomStop(); break;
                case StopFirstRival: considerStop(temper_.rivals[0], kRivalLeadToStop); break;
                case StopSecondRival: considerStop(temper_.rivals[1], kRivalLeadToStop); break;
            }
        }
    }

private:
    int draw(int below) { return match_.world.random().range(0, below); }

    bool trails(int player, int lead) const {
        const Racer& other = match_.racers.at(player);
        // Frames are compared only while both are on the main route. The lead must be exceeded:
        // with 300, a racer at frame 1000 trails one at 1301 but not one at 1300.
        return other.isOnMainRoute() && racer_.isOnMainRoute() &&
               other.mainRouteFrame() > racer_.mainRouteFrame() + lead;
    }

    void considerSlow() {
        // The draw comes last, so it is made only when the slow is still unspent and the human is
        // far enough ahead.
        if (!self_.slowPl || !trails(kHuman, temper_.leadToSlow) || draw(10) < temper_.drawToSlow) return;
        self_.slowPl = false;
        self_.plySlow = true;
        match_.traps.slowee = true;
        match_.traps.sloweeBot = true;
        racer_.showThrowing(Effect::Slow);
        for (Racer& other : match_.racers) {
            if (&other == &racer_) continue;
            other.reverseSlow = false;
            other.show(Effect::Slow);
        }
        explainTraps();
    }

    void considerStop(int target, int lead) {
        // Only the leader can be stopped, so at most one of the three targeted rules can fire in a
        // turn.
        if (!self_.stopPl || match_.standings.leader() != target) return;
        if (trails(target, lead) && draw(10) >= kDrawToStop) stopLeader();
    }

    void considerRandomStop() {
        // Draws of 96 to 99 pass, four in a hundred, and only from the fifth counted question on.
        // Unlike considerStop, this needs no lead in frames: the opponent just must not be leading
        // itself.
        if (draw(100) <= 95 || match_.tally.questionsInAGame <= 4) return;
        if (!self_.stopPl || match_.standings.leader() == racer_.player()) return;
        stopLeader();
        match_.racers.at(match_.standings.leader()).setMark(Effect::Stop, true);
    }

    // Only a stop of the human uses up the opponent's stop.
    void stopLeader() {
        racer_.showThrowing(Effect::Stop);
        if (match_.standings.leader() != kHuman) {
            match_.traps.stopee = true;
            match_.racers.at(match_.standings.leader()).show(Effect::Stop);
            return;
        }
        self_.stopPl = false;
        // This is the flag that isHumanStopped looks for.
        self_.plystop = true;
        match_.showHumanStopped();
        explainTraps();
    }

    // Not over a hint that waits for a button: it would hide what the player must tap, and Continue would go
    // on waiting for it. The next trap explains instead.
    void explainTraps() {
        if (match_.tutorial.clickOnPower) return;
        // Spends the flag, so that the explanation is shown once. The test above comes first and
        // leaves the flag unspent for a later trap.
        if (!std::exchange(match_.tutorial.FirstSlow, false)) return;
        match_.tutorial.stopTutorialSlow = true;
        match_.tutorial.show(Hint::Attacked);
    }

    Match& match_;
    Racer& racer_;
    Opponent& self_;
    const Temper& temper_;
};

}  // namespace

// Expects an opponent's number, 1 to 3. The human's 0 would become index -1, and the
// bounds-checked lookups would throw.
void considerTraps(Match& match, int player) { Decision(match, player).make(); }

}  // namespace pelvaro
