/*
 * Lays down which text stands at which position of the baked lists, and how much room it has.
 * textSlots makes a full list of empty slots and fills them by place, so the order of its calls
 * does not matter and a place that is not filled keeps an empty key. hostTextSlots instead follows
 * the order of the game's list of keys. The language decides widths, and in textSlots also the
 * places of the last two texts.
 */
#include "bake/interface/layout.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "content/host_texts.h"
#include "content/interface_texts.h"
#include "content/language.h"
#include "content/text_widths.h"

namespace bake {

std::vector<TextSlot> textSlots(const Language& language) {
    const pelvaro::Language game = inTheGame(language);
    // As the game wraps them: all but the energy offer narrow in Korean too.
    const auto width = [&](int usual) { return static_cast<std::size_t>(pelvaro::narrowed(game, usual)); };
    // A room is its width, then its number of lines.
    const Room caption{20, 1};
    const Room title{32, 1};
    const Room tip{static_cast<std::size_t>(pelvaro::helpWidth(game)), 6};
    const Room goal{pelvaro::kGoalWidth, 3};
    const Room prompt{width(pelvaro::kPromptWidth), 3};
    const Room hint{width(pelvaro::kHintWidth), 4};

    using Text = pelvaro::InterfaceText;
    // As many slots as the game has interface texts. A place past the end makes at() throw below.
    std::vector<TextSlot> slots(pelvaro::kInterfaceTexts);
    const auto putAt = [&](std::size_t place, std::string_view key, Room room, int alsoWrappedAt) {
        TextSlot& slot = slots.at(place);
        // Two keys for one place are a mistake in the calls below and not in a translation, hence
        // a logic_error.
        if (!slot.key.empty())
            throw std::logic_error(std::string(key) + " would take the place of " + std::string(slot.key));
        slot = {key, room, static_cast<std::size_t>(alsoWrappedAt)};
    };
    const auto put = [&](Text text, std::string_view key, Room room, int alsoWrappedAt = 0) {
        putAt(pelvaro::placeOf(text), key, room, alsoWrappedAt);
    };
    // Gives the keys consecutive places from the first on, so they must stand in the order of the
    // game's enumeration. With FirstHelp at place p, help-slow goes to p and help-compass to p +
    // 5.
    const auto putInOrder = [&](Text first, std::initializer_list<std::string_view> keys, Room room,
                                int alsoWrappedAt = 0) {
        std::size_t place = pelvaro::placeOf(first);
        for (const std::string_view key : keys) putAt(place++, key, room, alsoWrappedAt);
    };
    put(Text::MainMenu, "main-menu", caption);
    put(Text::Winner, "winner", caption);
    put(Text::Inventory, "inventory", caption);
    put(Text::Level, "level", caption);
    put(Text::RacesWon, "races-won", caption);
    put(Text::QuestionsAnswered, "questions-answered", caption);
    putInOrder(Text::FirstHelp,
               {"help-slow", "help-stop", "help-turbo", "help-remove", "help-casino", "help-compass"}, tip);
    put(Text::EnergyPack, "energy-pack", {tip.width, 2});
    put(Text::EnergyPackSlogan, "energy-pack-slogan", title);
    put(Text::Options, "options", caption);
    put(Text::Language, "language", caption);
    put(Text::LogIn, "log-in", caption);
    // These sixteen keys fill the places from FirstGoal to FirstGoal + 15. A key too many would
    // run into the next place, and putAt throws if that is taken as well.
    putInOrder(Text::FirstGoal,
               {"goal-first-win", "goal-level-2", "goal-level-4", "goal-level-7", "goal-prizes", "goal-slows",
                "goal-helps", "goal-shortcuts", "goal-unaided", "goal-streak", "goal-distance",
                "goal-quick-win", "goal-log-in", "goal-5-wins", "goal-20-wins", "goal-none"},
               goal, pelvaro::kShortWidth);  // again in the menu's tooltip
    put(Text::Completed, "completed", caption);
    put(Text::RaceTitle, "race-title", title);
    put(Text::PickGift, "pick-gift", prompt);
    put(Text::ShareResult, "share-result", prompt);
    put(Text::ShareQuestion, "share-question", prompt);
    put(Text::SpinPrice, "spin-price", {hint.width, 2});
    put(Text::ContinueHint, "hint-continue", hint);
    // The four lines are counted at the first width only. At the second, fittedText looks just for
    // a mark left alone on a line.
    put(Text::Rate, "rate", {width(pelvaro::kShortWidth), 4}, pelvaro::menuRateWidth(game));
    put(Text::HelpsHint, "hint-helps", hint);
    put(Text::TrapsHint, "hint-traps", hint);
    put(Text::CrossroadsHint, "hint-shortcut", hint);
    put(Text::AttackedHint, "hint-trapped", hint);
    // Where the game swaps the last two, the keys trade places but keep their own rooms, so a text
    // is still measured for the spot where it is shown.
    const bool swapped = pelvaro::swapsLastTwo(game);
    put(swapped ? Text::MoreGames : Text::LogInHint, "log-in-hint", {pelvaro::kShortWidth, 4});
    put(swapped ? Text::LogInHint : Text::MoreGames, "more-games", caption);
    return slots;
}

std::vector<TextSlot> hostTextSlots(const Language& language) {
    const auto width = static_cast<std::size_t>(pelvaro::toastWidth(inTheGame(language)));
    std::vector<TextSlot> slots;
    slots.reserve(pelvaro::kHostTextKeys.size());
    // No second width is given, so these texts are checked at the toast's width alone.
    for (const std::string_view key : pelvaro::kHostTextKeys) slots.push_back({key, {width, 2}});
    // Under the line where a name is typed.
    slots.at(static_cast<std::size_t>(pelvaro::HostText::TypeYourName)).room.lines = 1;
    return slots;
}

}  // namespace bake
