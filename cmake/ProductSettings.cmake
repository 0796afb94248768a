# What a publisher fills in, for example: cmake -B build -DPELVARO_CONTENT_SERVER=https://example.org
# All are empty by default, and the game is then whole without a network. A publisher's link and address for the
# privacy panel go into data/texts/privacy_policy.xml.

set(product_settings "")
macro(product_setting option field description)
    set(PELVARO_${option} "" CACHE STRING "${description}")
    string(APPEND product_settings "    settings.${field} = R\"setting(${PELVARO_${option}})setting\";\n")
endmacro()

product_setting(CONTENT_SERVER contentServer "Scheme and host of the date page")
product_setting(PROBE_LINK probeLink "A page whose answer means that the network is there")
product_setting(STORE_SERVER storeServer "Scheme and host of the developer's page")
product_setting(STORE_LINK storeLink "The game's own page in the store")
product_setting(PROMOTED_GAME_LINK promotedGameLink "Where the match's house advert leads")
product_setting(HOUSE_AD_DESCRIPTOR houseAdDescriptor "The menu's house advert: link, name and picture link")
product_setting(SOCIAL_HOME_LINK socialHomeLink "The social network's home page, probed before a login")
product_setting(SHARE_LINK shareLink "The link that goes with a shared text")
product_setting(SHARE_PICTURE_LINK sharePictureLink "The picture that goes with a shared text")
product_setting(OFFER_WALL_ID offerWallId "The offer wall's application id")
product_setting(OFFER_WALL_KEY offerWallKey "The offer wall's key")
product_setting(VIDEO_APP_ID videoAppId "The video network's application id")
product_setting(VIDEO_EXIT_ZONE videoExitZone "The zone of the exit video")
product_setting(VIDEO_REWARD_ZONE videoRewardZone "The zone of the rewarded video")

set(PELVARO_SETTINGS_SOURCE ${CMAKE_BINARY_DIR}/generated/built_settings.cpp)
file(CONFIGURE OUTPUT ${PELVARO_SETTINGS_SOURCE} @ONLY CONTENT [[
#include "desktop/built_settings.h"

pelvaro::ProductSettings pelvaro::builtSettings() {
    ProductSettings settings;
@product_settings@    return settings;
}
]])
