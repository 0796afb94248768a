#include "match/race_report.h"

#include "match/manager.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

// A halted carrier is off its clip, which is rewound, and stands where it was halted: at a crossroads, at the
// slot machine, and still there if the match ends meanwhile.
float standing(const Racer& racer) {
    const bool halted = !racer.carrier()->animation().isPlaying(racer.track.whatAnimation);
    return halted ? static_cast<float>(racer.track.pozTime) : racer.position();
}

RaceReport reportOn(Match& match) {
    RaceReport report{
        .order = match.standings.order,
        .correct = match.question.tacanOdgovor,
        .open = match.question.clickAble,
        .seconds = match.question.timerTextInt,
        .move = match.round.moveBy,
        .waiting = match.round.waitForContinue,
        .over = match.ending.kraj,
    };
    for (const Racer& racer : match.racers) {
        report.positions.at(racer.player()) = standing(racer);
        report.routes.at(racer.player()) = racer.track.whatAnimation;
    }
    if (!match.question.pitanje.category.empty()) report.question = match.question.pitanje.texts();
    return report;
}

}  // namespace

std::optional<RaceReport> reportRace(World& world) {
    for (Manager* manager : world.all<Manager>()) return reportOn(manager->match());
    return std::nullopt;
}

}  // namespace pelvaro
