#pragma once

#include <string>

#include "menu/menu.h"

namespace pelvaro {

class MenuPointer;

// An advert for another of the maker's games, which the mascot brings on a cart. It holds the menu's input
// from its download until it has left.
class HouseBanner {
public:
    explicit HouseBanner(Menu& menu) : menu_(menu), venue_(menu.venue) {}

    // The descriptor's first field is the link behind the banner, and its third the link of the picture.
    void ShowAd(const std::string& descriptor);
    // The menu's intro is over: a banner may come out as soon as it has its picture.
    void timeToPlayBanner();

    void run(MenuPointer& pointer);

private:
    Sequence ShowAds(std::string link, std::string pictureLink);
    Sequence BannerPlay();
    void moveCart(bool comesOut) const;
    // Sends the banner away.
    void stopZezancija();

    Menu& menu_;
    Venue venue_;
    std::string iTunesLink_;
    bool needToPlayBanner_ = false;  // the picture is there, and the banner waits to come out
    bool shown_ = false;             // it is coming out, out or leaving
    bool outAdd_ = false;            // it has come out, and takes taps
    bool hiding_ = false;
};

}  // namespace pelvaro
