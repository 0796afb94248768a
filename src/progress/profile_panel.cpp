/*
 * Fills the profile panel with the player's data and plays its opening and closing. The texts and
 * the experience bar are written from the player as they stand at the call, so a later change
 * shows only when the matching method is called again. The clips are reached through
 * panelAnimation, which first enables the animation component.
 */
#include "progress/profile_panel.h"

#include <algorithm>

#include "content/joined_arabic.h"
#include "content/text_widths.h"
#include "content/word_wrap.h"
#include "platform/runtime.h"
#include "progress/items.h"
#include "progress/levels.h"

namespace pelvaro {
namespace {

constexpr std::string_view kClosing = "Meni profil se zatvara";

std::string labelled(const std::string& label, int number) { return label + ": " + std::to_string(number); }

Animation& panelAnimation(const Venue& venue) {
    Animation& animation = venue.animation("Meni profil");
    animation.enabled = true;
    return animation;
}

}  // namespace

void fillBar(Object& bar, Object& picture, float fraction) {
    // Picture and bar get the same fraction, so a bar at 0.4 shows the first 0.4 of the picture
    // instead of squeezing all of it.
    bar.setLocalScale({fraction, 1, 1});
    picture.renderer().material.textureScale = {fraction, 1};
}

void showProfile(const Venue& venue, const ProfileLabels& labels) {
    venue.showText("PlayerName", inDrawingOrder(venue.player.name));
    venue.showText("InvertoryText", labels.inventory);
    venue.showText("gamesText", labelled(labels.gamesWon, venue.player.gamesWon));
    venue.showText("questionsText", labelled(labels.answeredQuestions, venue.player.answeredQuestions));
    showLevel(venue, labels.level);
}

void showLevel(const Venue& venue, const std::string& levelLabel) {
    const PlayerInfo& player = venue.player;
    venue.showText("LevelText", NapraviTekstPitanja(labelled(levelLabel, player.level), kLevelWidth,
                                                    venue.progress.language));

    const int need = experienceNeed(player);
    // A level-up needs more than the need, so experience can equal it. On level 1 the need is 50,
    // and a player with 50 reads "49/50" in the menu but "50/50" in the match, which shows the
    // true number.
    const int shown = venue.isMatch() ? player.expiriance : std::min(player.expiriance, need - 1);
    venue.showText("expText", "Exp:" + std::to_string(shown) + "/" + std::to_string(need));
    fillBar(*venue.find("ExpBar"), *venue.find("barr"),
            static_cast<float>(player.expiriance) / static_cast<float>(need));
}

void showItemCounts(const Venue& venue) {
    for (const ItemKind& kind : kItemKinds) venue.showNumber(kind.profileLabel, venue.player.*kind.count);
}

// Held at 1 because this clip ends with the panel closed. The ranking clip is held at 0, where its
// page has not opened yet.
void parkProfilePanel(const Venue& venue) { panelAnimation(venue).hold(kClosing, 1); }

void resetRankingPage(const Venue& venue) {
    Animation& animation = panelAnimation(venue);
    animation.state("leaderBoard").layer = 7;
    animation.hold("leaderBoard", 0);
}

void bringInProfilePanel(const Venue& venue) {
    // The counts are refreshed before the clip starts, so the panel does not come in with old
    // numbers.
    showItemCounts(venue);
    venue.find("Plane20Net")->renderer().enabled = venue.progress.clock.cantFindConnection;
    panelAnimation(venue).play("Meni profil se otvara");
}

void sendOutProfilePanel(const Venue& venue) { panelAnimation(venue).playForwards(kClosing); }

}  // namespace pelvaro
