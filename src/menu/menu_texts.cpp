/*
 * Fills the menu's captions from the text table of the player's language. setTexts fetches the
 * table, applies the font, and passes the entries on to labels, tiles and profile, with longer
 * texts wrapped to a width. The help texts are only stored in pomocText, and MenuScreens shows one
 * when its button is pressed.
 */
#include "menu/menu_texts.h"

#include <utility>

#include "content/arabian_script.h"
#include "content/text_widths.h"
#include "content/word_wrap.h"
#include "platform/runtime.h"
#include "progress/profile_panel.h"

namespace pelvaro {
namespace {

using Text = InterfaceText;

// Help texts and goals are read by counting on from their first entry. An entry added inside
// either run without a new count fails here at build time; otherwise the loops would miss the
// run's last text.
static_assert(placeOf(Text::EnergyPack) - placeOf(Text::FirstHelp) == kHelpTopics);
static_assert(placeOf(Text::Completed) - placeOf(Text::FirstGoal) == kAchievementTiles);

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
        pomocText[topic] = wrapped(table[inMenuTable(Text::FirstHelp) + topic], helpWidth(language));
    }
    setLabels(table);
    setTiles(table);
    showProfile(venue_, {table[inMenuTable(Text::Inventory)], table[inMenuTable(Text::Level)],
                         table[inMenuTable(Text::RacesWon)], table[inMenuTable(Text::QuestionsAnswered)]});
}

std::string MenuTexts::wrapped(const std::string& text, int width) const {
    return rewrap(text, width, venue_.progress.language);
}

void MenuTexts::setLabels(const MenuTextTable& table) const {
    const Language& language = venue_.progress.language;
    // One entry serves two captions: wrapped here, and unwrapped in en1.
    setText(removeText_->text(), wrapped(table[inMenuTable(Text::EnergyPack)], helpWidth(language)));
    setText(en1_->text(), table[inMenuTable(Text::EnergyPack)]);
    setText(en2_->text(), table[inMenuTable(Text::EnergyPackSlogan)]);
    venue_.showText("optionsText", table[inMenuTable(Text::Options)]);
    venue_.showText("language", table[inMenuTable(Text::Language)]);
    venue_.showText("login", table[inMenuTable(Text::LogIn)]);
    venue_.showText("login2", table[inMenuTable(Text::LogIn)]);
    venue_.showText("rateText", wrapped(table[inMenuTable(Text::Rate)], menuRateWidth(language)));

    std::size_t hint = inMenuTable(Text::LogInHint);
    std::size_t more = inMenuTable(Text::MoreGames);
    // Such a language has these two texts in the opposite order in its table. Swapping the indices
    // lets the calls below stay the same: with hint at 30 and more at 31, say, moreText then gets
    // entry 30.
    if (swapsLastTwo(language)) std::swap(hint, more);
    venue_.showText("moreText", table[more]);
    venue_.showText("levelText22", wrapped(table[hint], kShortWidth));
}

void MenuTexts::setTiles(const MenuTextTable& table) {
    tiles.compleated = table[inMenuTable(Text::Completed)];
    for (int tile = 0; tile < kAchievementTiles; ++tile) {
        // Tile 0 takes the entry FirstGoal, tile 3 the one three places on. The text is stored
        // before its tile is drawn, and MenuScreens::press wraps it again to kShortWidth for the
        // tooltip.
        tiles.descriptions.at(tile) = wrapped(table.at(inMenuTable(Text::FirstGoal) + tile), kGoalWidth);
        tiles.draw(tile);
    }
}

}  // namespace pelvaro
