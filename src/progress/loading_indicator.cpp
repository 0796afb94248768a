/*
 * Moves the loading indicator in and out with a single clip, played forwards to show it and
 * backwards to hide it.
 */
#include "progress/loading_indicator.h"

#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr std::string_view kArrival = "Loading start 1";

}  // namespace

void showLoading(World& world) { world.find("Loading")->animation().playForwards(kArrival); }

void hideLoading(World& world, float rate) {
    world.find("Loading")->animation().playBackwards(kArrival, rate);
}

LoadingStart::LoadingStart(Object& object) : Script(object) {
    expose("PlayLoading", [this] { PlayLoading(); });
}

void LoadingStart::PlayLoading() {
    Animation& animation = object().animation();
    // The clip also runs on the way out, but backwards, and then the loop must not start.
    if (animation.state(kArrival).speed > 0) animation.play("Loading");
}

}  // namespace pelvaro
