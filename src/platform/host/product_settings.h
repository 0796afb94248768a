#pragma once

#include <string>

namespace pelvaro {

// What a publisher fills in. All may stay empty, and the game is then whole without a network.
struct ProductSettings {
    std::string contentServer;  // scheme and host of the date page
    std::string probeLink;      // a page whose answer means that the network is there
    std::string storeServer;    // scheme and host of the developer's page
    std::string storeLink;      // the game's own page in the store
    std::string promotedGameLink;
    std::string houseAdDescriptor;
    std::string socialHomeLink;
    std::string shareLink;
    std::string sharePictureLink;
    std::string offerWallId;
    std::string offerWallKey;
    std::string videoAppId;
    std::string videoExitZone;
    std::string videoRewardZone;
};

}  // namespace pelvaro
