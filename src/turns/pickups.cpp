#include "turns/pickups.h"

#include "platform/runtime.h"
#include "turns/match.h"

namespace pelvaro {

void pickUp(Match& match, Object& pickup, Item item) {
    pickup.animation().play();
    match.addItem(item, 1);  // the slot machine's token count too, which nothing else would refresh
    const ObjectRef found = match.find("skupioZeton");
    found->renderer().mesh = pictureOf(match, item);
    found->animation().playForwards("found");
    match.mascot.reactUnlessThrowing("Karakter Pokupio nesto", "KarakterPokupiNesto");
}

MeshPtr pictureOf(const Match& match, Item item) {
    // In the order of Item.
    constexpr std::array kPictures{"Dugme remove", "Dugme stop",  "Dugme slow",
                                   "Dugme token",  "Dugme speed", "Dugme shortcuts"};
    return match.find(kPictures.at(static_cast<std::size_t>(item)))->renderer().mesh;
}

}  // namespace pelvaro
