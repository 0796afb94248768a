/*
 * Takes the match into and out of its pause, the shop and the quit dialog, setting mode flags
 * along with the animations they describe. Pausing brings in the profile panel; resuming clears
 * the flag, restores the time scale and saves. Leaving the shop can lead on to a resume or back to
 * the continue step, depending on the flags it finds.
 */
#include "match/pausing.h"

#include "platform/runtime.h"
#include "progress/profile_panel.h"
#include "progress/record_player.h"
#include "turns/match.h"
#include "turns/panels.h"
#include "turns/round_end.h"

namespace pelvaro {

void openProfilePanel(Match& match) {
    fillRankingBoard(match);
    bringInProfilePanel(match);
    match.modes.profilOut = true;
}

void pauseMatch(Match& match) {
    match.modes.pauzirano = true;
    match.continueButton.setPresent(false);
    match.mascot.react("Karakter pauza", "KarakterPauza");
    match.mascot.rest();
    // Reset before the panel opens, because opening it fills the ranking board.
    resetRankingPage(match);
    openProfilePanel(match);
    match.continueButton.leave(3);
    match.pauseButton.leave();
}

void resumeMatch(Match& match) {
    match.modes.pauzirano = false;
    // Time goes to 1 whatever it was before, and the energy is stored ahead of save().
    match.world.timeScale = 1;
    match.store({&PlayerInfo::energy});
    match.preferences.save();
    match.mascot.wake();
    match.pauseButton.comeIn();
}

void leaveShop(Match& match) {
    closeShop(match);
    // exchange() clears the flag, so a shop opened later in another way does not resume a match
    // that was not paused.
    if (std::exchange(match.modes.reverseProfilStuff, false)) resumeMatch(match);
    if (match.round.waitForContinue) returnToContinue(match);
}

void tapSwitch(Match& match, std::string_view button) {
    const RecordPlayer recordPlayer(match, [&match](Animation& animation, const std::string& clip) {
        // The clips loop, so the last one's stepper would go on for ever.
        match.restart("Gramofon", AnimationExtensions::PlayTimescale(animation.object(), clip, false));
    });
    if (button == "Dugme muzika") recordPlayer.toggleMusic(match.race.whatmusic);
    if (button == "Dugme sound") recordPlayer.toggleSound();
}

void openQuitDialog(Match& match) {
    match.rankingColumn.leave();
    match.bag.leave();
    match.animation("Disconect ikone").playForwards("LogOff");
    // Whoever sends the dialog away must clear this flag, because sendQuitDialogAway only plays
    // the clip back.
    match.modes.disconectBool = true;
    match.animation("Karakter telo").play("Karakter tuzan");
    match.mascot.rest();

    // Stored as the dialog opens, so the progress is kept whichever answer the player gives.
    match.store({&PlayerInfo::level, &PlayerInfo::expiriance, &PlayerInfo::totalExpiriance});
    match.storeEnergyAndClock();
    match.progress.bags.saveLists(match.preferences);
}

void sendQuitDialogAway(const Match& match) { match.animation("Disconect ikone").playBackwards("LogOff"); }

}  // namespace pelvaro
