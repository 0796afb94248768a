/*
 * Runs the end card in stages. A first press turns the card and sets flipKartice; from then on
 * taps go to the share button and the gifts. Opening a gift sets endOnNextClick, and handleEndTap
 * finally sends the card away, brings in the leaderboard and leaves the match.
 */
#include <algorithm>

#include "match/match_end.h"
#include "match/sections/sections.h"
#include "match/taps.h"
#include "match/teardown.h"
#include "platform/runtime.h"
#include "services/korvasin_cms.h"
#include "turns/match.h"
#include "turns/pickups.h"
#include "turns/prizes.h"

namespace pelvaro {
namespace {

constexpr const char* kShareButton = "Dugme face";
constexpr int kItemsInAGift = 1;
constexpr const char* kGiftOpens = "Poklon izabran";

void turnCard(Match& match) {
    Animation& card = match.animation(kEndCard);
    match.world.log().info("13");
    // A press while the card is still coming in is dropped with flipKartice unset, so the next
    // press tries again.
    if (card.isPlaying("KRAJ")) return;
    match.world.log().info("14");
    card.play("KRAJ flip kartice");
    match.ending.flipKartice = true;
    match.playSound("winCardFlip");
}

void shareScore(const Match& match, Object& button) {
    // Without its collider the button takes no second tap, so the score is shared once.
    button.collider().enabled = false;
    match.find("FacebookManager")->sendMessage("ShareScore");
}

void openGift(Match& match, Object& box) {
    match.playSound("slotsWin");
    // Drawn as the box opens, so the choice of box has no influence on the gift.
    const Item gift = giftFor(match.world.random().range(0, 100));
    Object& prize = *box.child("Dugme pomoc 2x");
    prize.renderer().mesh = pictureOf(match, gift);
    prize.child("amount")->text().text = "+" + std::to_string(kItemsInAGift);
    match.addItem(gift, kItemsInAGift);
    box.animation().play(kGiftOpens);
    startPluginAction(match.world, "Level");
    match.ending.endOnNextClick = true;
    match.animation(kEndCard).play("share withdrawn");
}

// A double click would otherwise take the card away before the player has seen what the gift held.
bool isGiftOpening(const Match& match) {
    return std::ranges::any_of(kGiftBoxes,
                               [&](const char* box) { return match.animation(box).isPlaying(kGiftOpens); });
}

}  // namespace

void handleEndCard(Match& match, Taps& taps) {
    if (!match.ending.flipKartice) {
        // The press that turns the card does nothing else: the return keeps it from also reaching
        // a button or a gift.
        if (taps.pressed()) turnCard(match);
        return;
    }
    if (taps.pressed() && !match.modes.loading) {
        taps.clickedOn = taps.RaycastFunct();
        // The share button alone is animated on the press; a gift box plays its own clip in
        // openGift.
        if (taps.clickedOn && taps.clickedOn->name() == kShareButton) taps.AnimateButton(*taps.clickedOn);
    }
    const ObjectRef hit = taps.hit(taps.clickedOn, Taps::Rule::SameObject);
    if (!hit) return;
    if (hit->name() == kShareButton) shareScore(match, *hit);
    for (const char* box : kGiftBoxes) {
        if (hit->name() == box) openGift(match, *hit);
    }
}

void handleEndTap(Match& match, Taps& taps) {
    if (!taps.pressed() || match.modes.loading || isGiftOpening(match)) return;
    match.animation(kEndCard).play("Kraj kartica odlazi");
    playLeaderboard(match);
    leaveMatchAfter(match, 3);
}

}  // namespace pelvaro
