/*
 * Takes an advert from its descriptor through the picture's download to a cart that rolls in and
 * out. ShowAds fetches the picture and marks the banner as ready, and BannerPlay brings it out
 * once the intro is over as well. Whichever of the two comes last starts it. From then on run
 * takes the taps, until stopZezancija sends the cart back and frees the menu's input.
 */
#include "menu/house_banner.h"

#include "menu/menu_pointer.h"
#include "platform/runtime.h"
#include "progress/loading_indicator.h"

namespace pelvaro {
namespace {

constexpr std::string_view kFieldMarker = "#!orvinkralj!#";
constexpr double kCartSeconds = 1.3;
constexpr int kLongestDownloadFrames = 5 * kFramesPerSecond;

}  // namespace

void HouseBanner::ShowAd(const std::string& descriptor) {
    const std::vector<std::string> fields = split(descriptor, kFieldMarker);
    venue_.world.log().info("A house advert starts, with " + std::to_string(fields.size()) + " fields");
    // The second field is not used, but it must be there for the third to be the picture's link.
    if (fields.size() < 3 || !isWebLink(fields[0]) || !isWebLink(fields[2])) {
        return venue_.world.log().warning("A house advert was dropped: it needs two web links");
    }
    showLoading(venue_.world);
    // A newer advert replaces a download that is still under way.
    venue_.controller.stop("ShowAds");
    venue_.controller.start("ShowAds", ShowAds(fields[0], fields[2]));
}

void HouseBanner::timeToPlayBanner() {
    if (needToPlayBanner_) venue_.controller.start("BannerPlay", BannerPlay());
}

void HouseBanner::run(MenuPointer& pointer) {
    // Taps count just while the cart stands still, so one tap cannot open the link or start the
    // exit twice.
    if (!outAdd_ || hiding_) return;
    pointer.takePress();
    const std::optional<std::string> tapped = pointer.takeTap();
    if (tapped == "BANER") venue_.world.host().browser.open(iTunesLink_);
    if (tapped == "BANER" || tapped == "No3") stopZezancija();
}

Sequence HouseBanner::ShowAds(std::string link, std::string pictureLink) {
    Host& host = venue_.world.host();
    menu_.modes.playingAdds = true;
    const WebRequestPtr request = host.http.get(pictureLink);
    // The wait is counted in frames, so it lasts five seconds only when the game keeps to
    // kFramesPerSecond.
    for (int frame = 0; frame < kLongestDownloadFrames && !request->done; ++frame) co_await nextFrame();
    hideLoading(venue_.world);

    const bool arrived = request->done && request->error.empty();
    const PicturePtr picture = arrived ? host.resources.pictureFromBytes(request->body) : nullptr;
    if (!picture) {
        host.log.warning("A house advert was dropped: no picture came from " + inQuotes(pictureLink));
        // A failed download gives the input back, unless an earlier banner is on the screen or
        // waiting to come out.
        menu_.modes.playingAdds = shown_ || needToPlayBanner_;
        co_return;
    }
    host.log.info("The house advert is ready");
    iTunesLink_ = std::move(link);
    venue_.find("BANER")->renderer().material.picture = picture;
    needToPlayBanner_ = true;
    if (menu_.history.gotovoUcitavanje) timeToPlayBanner();
}

Sequence HouseBanner::BannerPlay() {
    co_await seconds(0.01);
    // Both ShowAds and timeToPlayBanner can start this sequence. The first to get here clears the
    // flag, and another one ends.
    if (!std::exchange(needToPlayBanner_, false)) co_return;
    venue_.world.log().info("The house advert comes out");
    // An earlier banner may be on its way out.
    venue_.controller.cancelCalls("dddd");
    menu_.modes.playingAdds = shown_ = true;
    outAdd_ = hiding_ = false;
    moveCart(true);
    venue_.controller.callAfter(kCartSeconds, "d2", [this] { outAdd_ = true; });
}

void HouseBanner::moveCart(bool comesOut) const {
    // The way back is the same clip from its end at speed -1.
    const float from = comesOut ? 0 : 1;
    const float speed = comesOut ? 1 : -1;
    venue_.animation("Karakter telo").playFrom("Dolaze kolica", from, speed);
    venue_.animation("Tabla za baner").playFrom("Tabla baner izlazi", from, speed);
}

void HouseBanner::stopZezancija() {
    hiding_ = true;
    moveCart(false);
    venue_.controller.callAfter(kCartSeconds, "dddd", [this] {
        // The input goes back to the menu only now, when the cart has had its 1.3 seconds to
        // leave.
        menu_.modes.playingAdds = shown_ = hiding_ = outAdd_ = false;
        venue_.animation("Karakter telo").play("Karakter idle 1");
    });
}

}  // namespace pelvaro
