#pragma once

#include <optional>

#include "platform/components/look.h"
#include "platform/scene/object_ref.h"
#include "progress/items.h"

namespace pelvaro {

class ScriptSettings;

// The bag of power-ups. Its two helps are lit during a question, and its two traps between the rounds.
class Bag {
public:
    Bag(World& world, const ScriptSettings& settings, const PlayerInfo& player);

    void comeIn() const;
    void leave() const;

    void lightHelps() const;
    void hideHelps() const;
    void lightTraps() const;
    void hideTraps() const;
    // Dims a button that can do no more this round.
    void spend(Item item) const;
    void throwTrap(Item trap) const;

    // The item of one of the four buttons. Elsewhere in the scene other objects have the same names.
    std::optional<Item> itemOf(const Object& button) const;

    // On the item's button: in the bag, at the crossroads or on the slot machine.
    void showCount(Item item) const;
    void showCounts() const;

private:
    ObjectRef button(Item item) const;
    void setShown(Item item, bool shown) const;
    void light(Item item) const;

    World& world_;
    const PlayerInfo& player_;
    ObjectRef bag_;
    Material powerOn;
    Material powerOff;
};

}  // namespace pelvaro
