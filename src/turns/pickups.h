#pragma once

#include "platform/components/look.h"
#include "progress/items.h"

namespace pelvaro {

class Object;
struct Match;

// The human has driven through a compass, which is worth a shortcut, or through a token.
void pickUp(Match& match, Object& pickup, Item item);

// The picture of an item, as the profile panel has it.
MeshPtr pictureOf(const Match& match, Item item);

}  // namespace pelvaro
