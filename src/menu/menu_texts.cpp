#include "menu/menu_texts.h"

#include "content/arabian_script.h"
#include "content/text_widths.h"
#include "content/word_wrap.h"
#include "platform/runtime.h"
#include "progress/profile_panel.h"

namespace pelvaro {
namespace {

// Entries of the MenuTextTable.
enum Entry : std::size_t {
    kInventory = 0,
    kLevel = 1,
    kGamesWon = 2,
    kAnsweredQuestions = 3,
    kFirstHelp = 4,
    kEnergyPack = 10,
    kEnergyPackSlogan = 11,
    kOptions = 12,
    kLanguage = 13,
    kLogIn = 14,
    kFirstAchievement = 15,
    kCompleted = 31,
    kRate = 33,
    // The languages of the other fonts have these two the other way round.
    kLogInHint = 34,
    kMoreGames = 35,
};

}  // namespace

MenuTexts::MenuTexts(Venue venue, const ScriptSettings& settings)
    : layout(venue.world, settings),
      tiles(venue, settings),
      venue_(venue),
      removeText_(venue.find("removeText")),
      en1_(venue.find("en1")),
      en2_(venue.find("en2")) {}

void MenuTexts::setTexts() {
    const Language& language = venue_.progress.language;
    const MenuTextTable table = retunrMenuTexts(venue_.world, language);
    layout.apply(language.usesOtherFont());
    for (std::size_t topic = 0; topic < pomocText.size(); ++topic) {
        pomocText[topic] = wrapped(table[kFirstHelp + topic], helpWidth(language));
    }
    setLabels(table);
    setTiles(table);
    showProfile(venue_, {table[kInventory], table[kLevel], table[kGamesWon], table[kAnsweredQuestions]});
}

std::string MenuTexts::wrapped(const std::string& text, int width) const {
    return rewrap(text, width, venue_.progress.language);
}

void MenuTexts::setLabels(const MenuTextTable& table) const {
    const Language& language = venue_.progress.language;
    setText(removeText_->text(), wrapped(table[kEnergyPack], helpWidth(language)));
    setText(en1_->text(), table[kEnergyPack]);
    setText(en2_->text(), table[kEnergyPackSlogan]);
    venue_.showText("optionsText", table[kOptions]);
    venue_.showText("language", table[kLanguage]);
    venue_.showText("login", table[kLogIn]);
    venue_.showText("login2", table[kLogIn]);
    venue_.showText("rateText", wrapped(table[kRate], language.hasWideGlyphs() ? 15 : 25));

    const bool swapped = language.usesOtherFont();
    venue_.showText("moreText", table[swapped ? kLogInHint : kMoreGames]);
    venue_.showText("levelText22", wrapped(table[swapped ? kMoreGames : kLogInHint], kShortWidth));
}

void MenuTexts::setTiles(const MenuTextTable& table) {
    tiles.compleated = table[kCompleted];
    for (int tile = 0; tile < kAchievementTiles; ++tile) {
        tiles.descriptions.at(tile) = wrapped(table.at(kFirstAchievement + tile), kGoalWidth);
        tiles.draw(tile);
    }
}

}  // namespace pelvaro
