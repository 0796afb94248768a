/*
 * Moves the advert's icon in and out and keeps the flags that tell the rest of the match about it.
 * ShowAd starts a sequence that sets playingAdds after one second and outAdd a second later;
 * dispatchInput hands over input only when both are set.
 */
#include "match/house_advert.h"

#include "platform/runtime.h"
#include "turns/match.h"

namespace pelvaro {
namespace {

constexpr const char* kIconClip = "ikona animacija izlazi u igri";

Sequence ShowAds(Match& match) {
    match.world.log().info("The house advert is coming out");
    co_await seconds(1);
    match.animation("Karakter telo").playForwards("Karakter ceka igrace");
    match.advert.playingAdds = true;
    match.animation("IKONA").playForwards(kIconClip);
    match.controller.callAfter(1, "d2", [&match] { match.advert.outAdd = true; });
}

}  // namespace

void ShowAd(Match& match) {
    match.advert.iTunesLink = match.world.host().settings.promotedGameLink;
    match.controller.start("ShowAds", ShowAds(match));
}

void stopZezancija(Match& match) {
    HouseAdvert& advert = match.advert;
    // The flags outAdd and hiding last 0.6 seconds longer, but playingAdds is cleared at once
    // below, so the icon stops taking input immediately.
    match.controller.callAfter(0.6, "dddd",
                               [&advert] { advert.playingAdds = advert.hiding = advert.outAdd = false; });
    advert.hiding = true;
    advert.playingAdds = false;
    match.animation("IKONA").stop();
    match.animation("IKONA").playBackwards(kIconClip);
}

}  // namespace pelvaro
