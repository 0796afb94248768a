/*
 * Answers requests for actions with messages to "KorvasinCMS", posted through the inbox. Starting
 * a reward turns user interaction off and runs the slideshow; update() drives the show and, as it
 * ends, turns interaction on again and reports the reward.
 */
#include "desktop/services/local_plugin.h"

#include "platform/scene/world.h"

namespace pelvaro {

LocalPlugin::LocalPlugin(Inbox& inbox, Device& device, Slideshow slideshow, WallClock clock)
    : inbox_(inbox), device_(device), slideshow_(std::move(slideshow)), clock_(std::move(clock)) {
    reply("onCMSReady", "true");
    reportAction("Reward");
}

void LocalPlugin::startAction(const std::string& action) {
    if (action == "Exit") device_.quitRequested = true;
    // A request during a show is ignored, as start() would set it back to its first frame.
    if (action == "Reward" && slideshow_.isAvailable() && !slideshow_.isRunning()) {
        reply("TurnOffUserInteraction");
        slideshow_.start();
    }
}

void LocalPlugin::reportAction(const std::string& action) {
    // Unknown actions are never ready: "Shop" gives "NotReady#Shop".
    const bool ready = action == "Exit" || (action == "Reward" && slideshow_.isAvailable());
    reply("isActionLoadedResult", (ready ? "Ready#" : "NotReady#") + action);
}

void LocalPlugin::reportTime() { reply("CurrentTime", formatTime(clock_(), "%d.%m.%Y %H:%M:%S")); }

void LocalPlugin::reply(std::string method, std::string text) {
    postMessage(inbox_, "KorvasinCMS", std::move(method), std::move(text));
}

void LocalPlugin::update(World& world) {
    if (!slideshow_.update(world)) return;
    reply("TurnOnUserInteraction");
    reply("RewardFinished", "10");
}

}  // namespace pelvaro
