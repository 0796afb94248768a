#pragma once

#include "platform/base/log.h"
#include "platform/host/activity.h"
#include "platform/host/inbox.h"
#include "platform/host/media.h"
#include "platform/host/networks.h"
#include "platform/host/preferences.h"
#include "platform/host/product_settings.h"
#include "platform/host/web.h"

namespace pelvaro {

// Facts about the machine, and what the game asks of it.
struct Device {
    int memoryMegabytes = 4096;
    float dotsPerInch = 96;  // of the scripts' screen

    int textureLimit = 0;  // pictures are halved in size this many times
    int targetFrameRate = 60;
    bool quitRequested = false;
    bool releaseUnusedAssets = false;  // the host clears it once it has done so
};

// Everything outside the game. A port implements these, and all of them outlive the World.
struct Host {
    Log& log;
    Device& device;
    Inbox& inbox;
    Preferences& preferences;
    Resources& resources;
    Typeface& typeface;
    AudioOutput& audio;
    Http& http;
    Browser& browser;
    HostActivity& activity;
    SocialNetwork& social;
    OfferWall& offerWall;
    VideoAdverts& videos;
    const ProductSettings& settings;
};

}  // namespace pelvaro
