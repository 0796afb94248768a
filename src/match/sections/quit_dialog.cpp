/*
 * Handles the question whether to leave the match: Yes books the teardown and sends the dialog
 * away, No restores the race screen and resumes.
 */
#include "match/pausing.h"
#include "match/sections/sections.h"
#include "match/taps.h"
#include "match/teardown.h"
#include "platform/runtime.h"
#include "services/korvasin_cms.h"
#include "turns/match.h"
#include "turns/round_end.h"

namespace pelvaro {
namespace {

// The dialog keeps the input until the scene is left.
void quit(Match& match) {
    // This sets modes.loading at once, and handleQuitDialog ignores taps from then on, so a second
    // Yes can't book the teardown again.
    leaveMatchAfter(match, 1);
    startPluginAction(match.world, "Level");
    sendQuitDialogAway(match);
}

void stay(Match& match) {
    match.modes.disconectBool = false;
    sendQuitDialogAway(match);
    match.rankingColumn.comeIn();
    match.bag.comeIn();
    resumeMatch(match);
    returnToContinue(match);
}

}  // namespace

void handleQuitDialog(Match& match, Taps& taps) {
    if (match.modes.loading) return;
    const ObjectRef hit = taps.tap(taps.clickedOn, Taps::Rule::Anything);
    if (!hit) return;
    if (hit->name() == "Yes") quit(match);
    if (hit->name() == "No") stay(match);
}

}  // namespace pelvaro
