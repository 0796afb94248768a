/*
 * Shows the power-up buttons of the bag and the counts on the item labels. Lighting a pair makes
 * its buttons visible, tappable and bright; hiding takes away sight and taps together, and
 * spending only dims. The player is held by reference and read at each showCount, so a change of
 * the counts shows only after another call.
 */
#include "turns/stage/bag.h"

#include <algorithm>

#include "platform/runtime.h"
#include "turns/stage/hud.h"

namespace pelvaro {
namespace {

constexpr const char* kSparkle = "Bljesak kruzni";

struct BagButton {
    Item item;
    std::string_view name;
};
// Buttons are found by these names in both directions, so each must match its object in the scene.
constexpr std::array<BagButton, 4> kButtons{{
    {Item::Turbo, "Dugme pomoc 2x"},
    {Item::Remove, "Dugme pomoc pitanje"},
    {Item::Slow, "Dugme Slow"},
    {Item::Stop, "Dugme stop"},
}};

}  // namespace

Bag::Bag(World& world, const ScriptSettings& settings, const PlayerInfo& player)
    : world_(world),
      player_(player),
      bag_(world.find("Gameplay torba")),
      powerOn(settings.material("powerOn")),
      powerOff(settings.material("powerOff")) {}

void Bag::comeIn() const { enableAndPlay(*bag_, "torbaanimacija"); }

void Bag::leave() const { enableAndPlay(*bag_, "torbaanimacijaOdlazi"); }

void Bag::lightHelps() const {
    light(Item::Turbo);
    light(Item::Remove);
    enableAndPlay(*bag_, "gamePlayTorbaZeleno");
}

void Bag::hideHelps() const {
    setShown(Item::Turbo, false);
    setShown(Item::Remove, false);
}

void Bag::lightTraps() const {
    light(Item::Stop);
    light(Item::Slow);
    enableAndPlay(*bag_, "gamePlayTorbaCrveno");
}

void Bag::hideTraps() const {
    setShown(Item::Slow, false);
    setShown(Item::Stop, false);
}

// Leaves the renderers and the collider as they were, so a tap can still reach the dimmed button.
// light() brings the bright material back.
void Bag::spend(Item item) const {
    button(item)->renderer().material = powerOff;
    button(item)->child(kSparkle)->particles().stop();
}

void Bag::throwTrap(Item trap) const {
    const char* clip = trap == Item::Slow ? "Zamka slow bacena" : "zamka stop bacena";
    // Each trap's clip has a layer of its own, 3 for slow and 4 for stop, set before the clip
    // plays.
    bag_->animation().state(clip).layer = trap == Item::Slow ? 3 : 4;
    bag_->animation().play(clip);
}

std::optional<Item> Bag::itemOf(const Object& button) const {
    const auto* found = std::ranges::find(kButtons, button.name(), &BagButton::name);
    // The name alone is not enough: the button must also hang directly below the bag.
    if (found == kButtons.end() || button.parent() != bag_) return std::nullopt;
    return found->item;
}

void Bag::showCount(Item item) const {
    if (item == Item::Token) {
        // Tokens show a bare number, while the other items show what countOrPrice makes of the
        // player's stock.
        world_.find("ZetonTeks")->text().text = std::to_string(player_.tokens);
    } else {
        world_.find(kindOf(item).matchLabel)->text().text = countOrPrice(player_, item);
    }
}

void Bag::showCounts() const {
    for (const ItemKind& kind : kItemKinds) showCount(kind.item);
}

// Takes only the four items in kButtons; for any other, the search ends past the table and must
// not be dereferenced.
ObjectRef Bag::button(Item item) const {
    return bag_->child(std::ranges::find(kButtons, item, &BagButton::item)->name);
}

void Bag::setShown(Item item, bool shown) const {
    const ObjectRef face = button(item);
    // A button is drawn in three parts, the face and its first two children, which have to be
    // switched together.
    for (const ObjectRef& part : {face, face->child(0), face->child(1)}) part->renderer().enabled = shown;
    // A button that cannot be seen must not take a tap, or coins would go on a power-up the player never
    // chose.
    face->collider().enabled = shown;
}

void Bag::light(Item item) const {
    setShown(item, true);
    button(item)->renderer().material = powerOn;
    button(item)->child(kSparkle)->particles().play();
}

}  // namespace pelvaro
