#pragma once

#include "services/input.h"

namespace pelvaro {

class ScriptRegistry;
struct Progress;

// What the services keep for the whole run.
struct Services {
    InputShim input;
    bool cmsReady = false;     // the content-management plugin has reported itself ready
    bool bannerReady = false;  // and has a banner
};

void registerServiceScripts(ScriptRegistry& scripts, Progress& progress, Services& services);

}  // namespace pelvaro
