#include "match/race_report.h"

#include "match/manager.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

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
    for (const Racer& racer : match.racers) report.positions.at(racer.player()) = racer.position();
    // A halted carrier is off its clip.
    if (match.modes.PitanjeZaPrecicu || match.modes.AparatOut) {
        report.positions[kHuman] = static_cast<float>(match.human().track.pozTime);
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
