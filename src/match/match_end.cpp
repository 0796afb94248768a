/*
 * Ends the match once and shows the result. TheEnd clears the screen, pays and records a win or a
 * loss, stops the human's sequences, and leaves the end card to a delayed call. Two flags mark the
 * progress: ending.kraj is set at the start and shuts out later finishers, and ending.kraj2
 * follows when the card comes in.
 */
#include "match/match_end.h"

#include "content/joined_arabic.h"
#include "match/experience.h"
#include "match/pausing.h"
#include "match/wallet.h"
#include "platform/runtime.h"
#include "services/android_extension.h"
#include "turns/junctions.h"
#include "turns/match.h"
#include "turns/panels.h"
#include "turns/player_move.h"
#include "turns/slot_machine.h"
#include "turns/vehicle.h"

namespace pelvaro {
namespace {

constexpr const char* kLeaderboard = "Leaderbord pozadina2";
constexpr const char* kLeaderboardClip = "LeaderboardAnimacija";

constexpr int kWinCoins = 30;
constexpr int kWinExperience = 200;
constexpr int kLossCoins = 5;
constexpr int kLossExperience = 20;
// Inclusive: 10 questions still make a quick win, 11 do not.
constexpr int kQuestionsOfQuickWin = 10;

// A panel that stayed open would keep the input from the end card.
void clearScreen(Match& match) {
    closeSharePrompt(match);
    dismissPauseMenu(match);
    // The flag is cleared along with the dialog, which is sent away only if it was open.
    if (std::exchange(match.modes.disconectBool, false)) sendQuitDialogAway(match);
    match.tutorial.release();
    match.tutorial.hide();
    match.pauseButton.leave();
    match.rankingColumn.leave();
    match.bag.leave();
}

void crown(const Match& match, const Racer& winner, const std::string& name) {
    Animation& model = winner.model()->animation();
    model.stop();
    model.play(kFinishClip);
    const ObjectRef label = match.find(kEndCard)->child("winnerName");
    label->text().text = name;
    label->renderer().enabled = true;
}

void countWin(Match& match) {
    Achievements& achievements = match.progress.achievments;
    if (match.tally.noHelp) achievements[Achievement::UnaidedWin] = 1;
    if (match.tally.questionsInAGame <= kQuestionsOfQuickWin) achievements[Achievement::QuickWin] = 1;
    // Tested before the count goes up, since it is 0 only ahead of the first win.
    if (match.player.gamesWon == 0) achievements[Achievement::FirstWin] = 1;
    ++match.player.gamesWon;
    // These two take the running total rather than a flag: after the fifth win both hold 5.
    achievements[Achievement::FiveWins] = match.player.gamesWon;
    achievements[Achievement::TwentyWins] = match.player.gamesWon;
    match.store({&PlayerInfo::gamesWon});
}

void win(Match& match) {
    match.animation("Karakter za bodovanje2").play();
    shootCoins(match, kWinCoins, 0.2, 0.05);
    match.showNumber("Score2", kWinCoins);
    callActivity(match.world, "GamesWon");
    countWin(match);
    showPlayerProfile(match);
    // The sum that payForAnswer has built up over the right answers, not the points of the last
    // one.
    match.showNumber("Score", match.tally.scoreOnLevel);
    if (earnFinishExperience(match, kWinExperience)) reportLevelUp(match);
    match.mascot.react("karakter pobeda", "KarakterPobeda");
    // The stored name has to be put into drawing order first; lose() takes a name that a label
    // already shows.
    crown(match, match.human(), inDrawingOrder(match.player.name));
}

void lose(Match& match, const std::string& winner) {
    if (match.modes.PitanjeZaPrecicu) stayOnMainRoute(match);
    shootCoins(match, kLossCoins, 0.2, 0.005);
    match.showNumber("Score2", kLossCoins);
    callActivity(match.world, "GamesLost");
    match.showText("Score", "");
    earnFinishExperience(match, kLossExperience);
    match.mascot.react("Izgubio", "KarakterIzgubio");
    for (const Racer& racer : match.racers) {
        const std::string number = std::to_string(racer.player() + 1);
        // Names count from 1: the winner "player3" is the racer whose player() is 2. The human is
        // passed over, and a name that fits no opponent crowns nobody, though the coins and
        // experience for the loss are still given.
        if (racer.player() == kHuman || winner != "player" + number) continue;
        match.find("p" + number + "plane")->renderer().enabled = true;
        crown(match, racer, racer.nameLabel()->text().text);
    }
}

void krajanimacija(Match& match) {
    // clearScreen leaves the shop and the slot machine alone, so they are put away here, before
    // the card comes in.
    closeShop(match);
    sendSlotMachineAway(match);
    match.animation(kEndCard).play("KRAJ");
    match.ending.kraj2 = true;
    fillRankingBoard(match, "2");
}

}  // namespace

void TheEnd(Match& match, const std::string& winner) {
    // exchange() sets the flag and returns its old value. If "auto1" arrives first and "player2"
    // second, the second call ends here and the win stands.
    if (std::exchange(match.ending.kraj, true)) return;
    match.preferences.setInt("FirstGame", 1);
    match.playSound("endGame");
    match.playSound("coinsZvuk");
    for (const char* box : kGiftBoxes) match.animation(box).play("Poklon kraj idle");
    clearScreen(match);
    match.mascot.rest();
    match.world.log().info("StopKarakterAnimator");

    if (winner == "auto1") {
        win(match);
    } else {
        lose(match, winner);
    }
    stopHumanSequences(match);
    match.playScoreStars();
    // Until this runs, kraj is set and kraj2 is not: the match is over, but the end card has not
    // come in.
    match.controller.callAfter(3, "krajanimacija", [&match] { krajanimacija(match); });
}

void playLeaderboard(const Match& match) { match.animation(kLeaderboard).playForwards(kLeaderboardClip); }

// Runs the arrival clip backwards, so a change to that clip changes the departure too.
void sendLeaderboardAway(const Match& match) {
    match.animation(kLeaderboard).playBackwards(kLeaderboardClip, 2);
}

}  // namespace pelvaro
