#include "bake/interface/layout.h"

#include <utility>

#include "content/host_texts.h"
#include "content/language.h"
#include "content/text_widths.h"

namespace bake {

std::vector<TextSlot> textSlots(const Language& language) {
    const pelvaro::Language game = inTheGame(language);
    // As the game wraps them: all but the energy offer narrow in Korean too.
    const auto width = [&](int usual) {
        return static_cast<std::size_t>(game.hasWideGlyphs() ? pelvaro::kNarrowWidth : usual);
    };
    const TextSlot unused;
    const Room caption{20, 1};
    const Room title{32, 1};
    const Room tip{static_cast<std::size_t>(pelvaro::helpWidth(game)), 6};
    const Room goal{pelvaro::kGoalWidth, 3};
    const Room prompt{width(pelvaro::kPromptWidth), 3};
    const Room hint{width(pelvaro::kHintWidth), 4};

    std::vector<TextSlot> slots{
        unused,
        {"main-menu", caption},
        unused,
        {"winner", caption},
        {"inventory", caption},
        {"level", caption},
        {"races-won", caption},
        {"questions-answered", caption},
        {"help-slow", tip},
        {"help-stop", tip},
        {"help-turbo", tip},
        {"help-remove", tip},
        {"help-casino", tip},
        {"help-compass", tip},
        {"energy-pack", {tip.width, 2}},
        {"energy-pack-slogan", title},
        {"options", caption},
        {"language", caption},
        {"log-in", caption},
        {"goal-first-win", goal},
        {"goal-level-2", goal},
        {"goal-level-4", goal},
        {"goal-level-7", goal},
        {"goal-prizes", goal},
        {"goal-slows", goal},
        {"goal-helps", goal},
        {"goal-shortcuts", goal},
        {"goal-unaided", goal},
        {"goal-streak", goal},
        {"goal-distance", goal},
        {"goal-quick-win", goal},
        {"goal-log-in", goal},
        {"goal-5-wins", goal},
        {"goal-20-wins", goal},
        {"goal-none", goal},
        {"completed", caption},
        {"race-title", title},
        {"pick-gift", prompt},
        {"share-result", prompt},
        {"share-question", prompt},
        {"spin-price", {hint.width, 2}},
        {"hint-continue", hint},
        {"rate", {width(pelvaro::kShortWidth), 4}},
        {"hint-helps", hint},
        {"hint-traps", hint},
        {"hint-shortcut", hint},
        {"hint-trapped", hint},
        unused,
        unused,
        {"log-in-hint", {pelvaro::kShortWidth, 4}},
        {"more-games", caption},
    };
    if (game.usesOtherFont()) std::swap(slots.back(), slots[slots.size() - 2]);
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
