#pragma once

#include <cstddef>
#include <string_view>

#include "content/language.h"

namespace pelvaro {

inline constexpr std::string_view kInterfaceTextsResource = "Tekst za Geografiju";

// The interface texts by their place in the resource kInterfaceTextsResource, which the baker writes for
// every language and the game reads back by position. Places not named here are never shown.
enum class InterfaceText : std::size_t {
    MainMenu = 1,
    Winner = 3,
    Inventory,
    Level,
    RacesWon,
    QuestionsAnswered,
    FirstHelp,  // one for each help topic, in their order
    EnergyPack = FirstHelp + 6,
    EnergyPackSlogan,
    Options,
    Language,
    LogIn,
    FirstGoal,  // one for each achievement tile, in their order
    Completed = FirstGoal + 16,
    RaceTitle,
    PickGift,
    ShareResult,
    ShareQuestion,
    SpinPrice,
    ContinueHint,
    Rate,
    HelpsHint,
    TrapsHint,
    CrossroadsHint,
    AttackedHint,
    // The last two, unless swapsLastTwo.
    LogInHint = 49,
    MoreGames,
};

inline constexpr std::size_t kInterfaceTexts = 51;

constexpr std::size_t placeOf(InterfaceText text) { return static_cast<std::size_t>(text); }

// The resources of the languages with the other fonts have the last two texts the other way round.
inline bool swapsLastTwo(const Language& language) { return language.usesOtherFont(); }

}  // namespace pelvaro
