#include "bake/interface/layout.h"

#include <initializer_list>

#include "content/host_texts.h"
#include "content/interface_texts.h"
#include "content/language.h"
#include "content/text_widths.h"

namespace bake {

std::vector<TextSlot> textSlots(const Language& language) {
    const pelvaro::Language game = inTheGame(language);
    // As the game wraps them: all but the energy offer narrow in Korean too.
    const auto width = [&](int usual) {
        return static_cast<std::size_t>(game.hasWideGlyphs() ? pelvaro::kNarrowWidth : usual);
    };
    const Room caption{20, 1};
    const Room title{32, 1};
    const Room tip{static_cast<std::size_t>(pelvaro::helpWidth(game)), 6};
    const Room goal{pelvaro::kGoalWidth, 3};
    const Room prompt{width(pelvaro::kPromptWidth), 3};
    const Room hint{width(pelvaro::kHintWidth), 4};

    using enum pelvaro::InterfaceText;
    std::vector<TextSlot> slots(pelvaro::kInterfaceTexts);
    const auto put = [&](pelvaro::InterfaceText text, std::string_view key, Room room) {
        slots.at(pelvaro::placeOf(text)) = {key, room};
    };
    const auto putInOrder = [&](pelvaro::InterfaceText first, std::initializer_list<std::string_view> keys,
                                Room room) {
        std::size_t place = pelvaro::placeOf(first);
        for (const std::string_view key : keys) slots.at(place++) = {key, room};
    };
    put(MainMenu, "main-menu", caption);
    put(Winner, "winner", caption);
    put(Inventory, "inventory", caption);
    put(Level, "level", caption);
    put(RacesWon, "races-won", caption);
    put(QuestionsAnswered, "questions-answered", caption);
    putInOrder(FirstHelp,
               {"help-slow", "help-stop", "help-turbo", "help-remove", "help-casino", "help-compass"}, tip);
    put(EnergyPack, "energy-pack", {tip.width, 2});
    put(EnergyPackSlogan, "energy-pack-slogan", title);
    put(Options, "options", caption);
    put(Language, "language", caption);
    put(LogIn, "log-in", caption);
    putInOrder(FirstGoal,
               {"goal-first-win", "goal-level-2", "goal-level-4", "goal-level-7", "goal-prizes", "goal-slows",
                "goal-helps", "goal-shortcuts", "goal-unaided", "goal-streak", "goal-distance",
                "goal-quick-win", "goal-log-in", "goal-5-wins", "goal-20-wins", "goal-none"},
               goal);
    put(Completed, "completed", caption);
    put(RaceTitle, "race-title", title);
    put(PickGift, "pick-gift", prompt);
    put(ShareResult, "share-result", prompt);
    put(ShareQuestion, "share-question", prompt);
    put(SpinPrice, "spin-price", {hint.width, 2});
    put(ContinueHint, "hint-continue", hint);
    put(Rate, "rate", {width(pelvaro::kShortWidth), 4});
    put(HelpsHint, "hint-helps", hint);
    put(TrapsHint, "hint-traps", hint);
    put(CrossroadsHint, "hint-shortcut", hint);
    put(AttackedHint, "hint-trapped", hint);
    const bool swapped = game.usesOtherFont();
    put(swapped ? MoreGames : LogInHint, "log-in-hint", {pelvaro::kShortWidth, 4});
    put(swapped ? LogInHint : MoreGames, "more-games", caption);
    return slots;
}

std::vector<TextSlot> hostTextSlots(const Language& language) {
    const auto width = static_cast<std::size_t>(pelvaro::toastWidth(inTheGame(language)));
    std::vector<TextSlot> slots;
    slots.reserve(pelvaro::kHostTextKeys.size());
    for (const std::string_view key : pelvaro::kHostTextKeys) slots.push_back({key, {width, 2}});
    // Under the line where a name is typed.
    slots.at(static_cast<std::size_t>(pelvaro::HostText::TypeYourName)).room.lines = 1;
    return slots;
}

}  // namespace bake
