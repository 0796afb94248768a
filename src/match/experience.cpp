#include "match/experience.h"

#include "content/text_tables.h"
#include "platform/runtime.h"
#include "progress/levels.h"
#include "progress/profile_panel.h"
#include "services/android_extension.h"
#include "turns/match.h"

namespace pelvaro {
namespace {

// Returns whether a level-up is due; its need has then been taken off.
bool gain(Match& match, int amount) {
    match.showText("Exp", "+" + std::to_string(amount) + "exp");
    match.animation("Exp").play();
    match.player.totalExpiriance += amount;
    match.player.expiriance += amount;
    const bool due = isLevelUpDue(match.player);
    if (due) spendLevelNeed(match.player);
    return due;
}

void saveLevel(const Match& match) {
    match.store({&PlayerInfo::level, &PlayerInfo::expiriance, &PlayerInfo::totalExpiriance});
    match.progress.achievments.save(match.preferences);
}

Sequence NewLevel(Match& match) {
    co_await seconds(0.6);
    raiseLevel(match.progress);
    saveLevel(match);
    // The popup has just told the new level: the profile must not go on with the old one until the next
    // answer.
    showPlayerProfile(match);
    reportLevelUp(match);
}

}  // namespace

void earnAnswerExperience(Match& match, int amount) {
    if (gain(match, amount)) {
        match.showNumber("levelText2", match.player.level + 1);
        match.animation("level up holder").play();
        match.controller.start("NewLevel", NewLevel(match));
    }
    saveLevel(match);
}

bool earnFinishExperience(Match& match, int amount) {
    const bool due = gain(match, amount);
    if (due) raiseLevel(match.progress);
    saveLevel(match);
    return due;
}

void reportLevelUp(const Match& match) {
    callActivity(match.world, "LevelUp", {"LevelUp_" + std::to_string(match.player.level)});
}

// Every caption in the player's language, the inventory's included: a fixed English word there would be the
// one caption left untranslated.
void showPlayerProfile(const Match& match) {
    const GameTextTable& texts = match.tekstovi;
    showProfile(match, {texts[inGameTable(InterfaceText::Inventory)],
                        texts[inGameTable(InterfaceText::Level)], texts[inGameTable(InterfaceText::RacesWon)],
                        texts[inGameTable(InterfaceText::QuestionsAnswered)]});
}

}  // namespace pelvaro
