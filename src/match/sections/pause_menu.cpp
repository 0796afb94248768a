/*
 * Runs the pause menu: help texts, the leaderboard page, and the ways out to the match, the shop
 * and the quit dialog. Press and release are handled apart, since help appears on the press and
 * goes on the release, while buttons act on the release. The ways out share closePanel, which
 * resets the panel's flags before the next screen takes over.
 */
#include "content/text_tables.h"
#include "content/text_widths.h"
#include "content/word_wrap.h"
#include "match/pausing.h"
#include "match/sections/sections.h"
#include "match/taps.h"
#include "platform/runtime.h"
#include "progress/profile_panel.h"
#include "progress/tooltip.h"
#include "services/android_extension.h"
#include "services/korvasin_cms.h"
#include "turns/match.h"
#include "turns/panels.h"
#include "turns/round_end.h"

namespace pelvaro {
namespace {

constexpr const char* kHelpHolder = "HelpTextHolder";

void closePanel(Match& match) {
    sendOutProfilePanel(match);
    // While profilOut is set, Taps finds nothing but pause menu buttons, so the quit dialog and
    // the shop could not be tapped if it stayed on.
    match.modes.profilOut = false;
    match.modes.outLeaderboard = false;
}

void resume(Match& match) {
    closePanel(match);
    resumeMatch(match);
    returnToContinue(match);
}

void showHelp(Match& match, const Object& button) {
    const std::optional<int> topic = helpTopicOfButton(button.name());
    // A button without a help topic leaves stopEverything untouched, so no tooltip waits for a
    // release.
    if (!topic) return;
    match.modes.stopEverything = true;
    const Language& language = match.progress.language;
    // The topic is an offset from the first help table: topic 2 reads the entry two places after
    // FirstHelp. The text is then wrapped to the width of the current language.
    const std::string& text = match.tekstovi.at(inGameTable(InterfaceText::FirstHelp) + *topic);
    showTooltip(*match.find(kHelpHolder), NapraviTekstPitanja(text, helpWidth(language), language),
                button.position());
}

void turnLeaderboardPage(Match& match, bool open) {
    match.modes.outLeaderboard = open;
    // One clip serves both directions: opening plays it from 0 with 1, closing from 1 with -1.
    match.animation("Meni profil").playFrom("leaderBoard", open ? 0 : 1, open ? 1 : -1);
    match.playSound(open ? "openBook" : "closeProfile");
    if (open) callActivity(match.world, "LeaderBoardOpen");
}

void goToShop(Match& match) {
    askIfPluginActionIsLoaded(match.world, "Reward");
    callActivity(match.world, "ClickedOnInApp");
    match.modes.reverseProfilStuff = true;
    // The panel's running animation is stopped first, so that closePanel starts from a panel at
    // rest.
    match.animation("Meni profil").stop();
    closePanel(match);
    openShop(match);
}

void tapButton(Match& match, const std::string& name) {
    if (name == "Dugme back profil") {
        resume(match);
    } else if (name == "Dugme main") {
        closePanel(match);
        openQuitDialog(match);
    } else if (name == "Dugme leaderboard") {
        turnLeaderboardPage(match, !match.modes.outLeaderboard);
    } else if (name == "Leaderbord pozadina") {
        turnLeaderboardPage(match, false);
    } else if (name == "Inapp dugme") {
        goToShop(match);
    } else {
        tapSwitch(match, name);
    }
}

}  // namespace

void handleHelpText(Match& match, Taps& taps) {
    if (!taps.released()) return;
    match.modes.stopEverything = false;
    hideTooltip(*match.find(kHelpHolder));
}

void handlePauseMenu(Match& match, Taps& taps) {
    // The press must be recorded before showHelp looks at clickedOn, or the help would belong to
    // the previous press.
    taps.press(taps.clickedOn);
    if (taps.pressed() && taps.clickedOn) showHelp(match, *taps.clickedOn);
    if (taps.back()) resume(match);
    // The release that hides the help goes on to the button check below, where a help button's
    // name ends in tapSwitch.
    if (match.modes.stopEverything) handleHelpText(match, taps);
    if (const ObjectRef hit = taps.hit(taps.clickedOn, Taps::Rule::Anything)) tapButton(match, hit->name());
}

}  // namespace pelvaro
