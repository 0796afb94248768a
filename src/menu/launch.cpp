/*
 * Prepares the device, the stored records and the objects that outlive the first scene. The date
 * is asked for in a sequence of its own, so launch returns without waiting for the network.
 */
#include "menu/launch.h"

#include "platform/runtime.h"
#include "progress/gift.h"
#include "progress/rate_count.h"
#include "progress/web_wait.h"

namespace pelvaro {
namespace {

void suitDevice(Device& device) {
    constexpr int kSmallMemoryMegabytes = 649;
    if (device.memoryMegabytes <= kSmallMemoryMegabytes) device.textureLimit = 1;
    device.targetFrameRate = kFramesPerSecond;
}

void keepCopyOf(World& world, std::string_view prefab) {
    if (const ObjectRef copy = world.instantiate(prefab)) {
        // The copy takes the prefab's plain name, so that it can be found by it.
        copy->rename(std::string(prefab));
        world.keepAcrossScenes(*copy);
    }
}

Sequence GetTime(World& world, GameClock& clock) {
    const WebRequestPtr request = GameClock::requestDate(world);
    // Even a quick answer is read after a second at the earliest.
    co_await seconds(1);
    co_await untilDone(request);
    clock.takeDate(*request, world);
    if (!request->error.empty()) clock.cantFindConnection = true;
}

}  // namespace

void launch(Script& script, Progress& progress, std::string_view soundsHolder) {
    World& world = script.world();
    suitDevice(world.host().device);
    prepareGift(world.preferences());
    prepareRateCount(world.preferences());
    keepCopyOf(world, "OfferWall");
    progress.switches.load(world.preferences());
    script.start("GetTime", GetTime(world, progress.clock));
    // A sounds holder kept from an earlier launch is found here, and no second one is made.
    if (!world.tryFind("SoundsHolder")) keepCopyOf(world, soundsHolder);
}

}  // namespace pelvaro
