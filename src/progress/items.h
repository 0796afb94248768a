#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "content/player_info.h"
#include "platform/components/text_layout.h"

namespace pelvaro {

enum class Item { Remove, Stop, Slow, Token, Turbo, Shortcut };

struct ItemKind {
    Item item;
    ProfileCount count;
    int price;
    int coinParticles;  // that fly when one is bought
    std::string_view shopButton;
    std::string_view profileLabel;
    std::string_view matchLabel;  // on its button in the match; tokens have none
};

inline constexpr std::array<ItemKind, 6> kItemKinds{{
    {Item::Remove, &PlayerInfo::removeQuestion, 10, 5, "buy ?", "removeNum", "pitanjeTekst"},
    {Item::Stop, &PlayerInfo::stops, 50, 15, "buy stop", "stopNum", "stopTekst"},
    {Item::Slow, &PlayerInfo::slowDowns, 30, 10, "buy slow", "slowNum", "slowTekst"},
    {Item::Token, &PlayerInfo::tokens, 10, 5, "buy token", "tokenNum", ""},
    {Item::Turbo, &PlayerInfo::speedUps, 40, 10, "buy turbo", "speedNum", "2xTekst"},
    {Item::Shortcut, &PlayerInfo::shortcuts, 50, 15, "buy shortcut", "shortcutNum", "BrojPrecica"},
}};

inline constexpr int kCoinsPerEnergy = 2;

// Energy is bought as far as the coins pay, up to a full gauge.
inline int energyTheCoinsBuy(const PlayerInfo& player) {
    return std::max(0, std::min(player.coins / kCoinsPerEnergy, kFullEnergy - player.energy));
}

constexpr const ItemKind& kindOf(Item item) { return kItemKinds.at(static_cast<std::size_t>(item)); }

// How many the player has or, with none, the price and a coin: "50@".
inline std::string countOrPrice(const PlayerInfo& player, Item item) {
    const ItemKind& kind = kindOf(item);
    return player.*kind.count < 1 ? std::to_string(kind.price) + kCoinMark
                                  : std::to_string(player.*kind.count);
}

}  // namespace pelvaro
