#include "match/judging.h"
#include "match/power_ups.h"
#include "match/sections/sections.h"
#include "match/taps.h"
#include "platform/runtime.h"
#include "turns/match.h"

namespace pelvaro {
namespace {

// An answer's parent has the digit of its slot in its name.
std::optional<int> slotOf(const Object& answer) {
    const std::string& name = answer.parent()->name();
    for (int slot = 0; slot < kAnswerSlots; ++slot) {
        if (name.find(Question::digit(slot)) != std::string::npos) return slot;
    }
    return std::nullopt;
}

}  // namespace

void handleAnswers(Match& match, Taps& taps) {
    // Once a question is settled, a tap would pay or move a second time.
    if (match.ending.kraj || match.question.settled) return;
    const ObjectRef hit = taps.tap(taps.clickedOn, Taps::Rule::SameObject);
    if (!hit) return;

    const std::optional<Item> item = match.bag.itemOf(*hit);
    if (item == Item::Turbo) useTurbo(match);
    if (item == Item::Remove) useRemoveAnswer(match);
    if (contains(hit->name(), "odgovor") && !match.tutorial.clickOnPower) judgeAnswer(match, slotOf(*hit));
}

}  // namespace pelvaro
