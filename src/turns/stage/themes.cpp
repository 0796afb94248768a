#include "turns/stage/themes.h"

#include "platform/runtime.h"

namespace pelvaro {

void changeTheme(World& world, const std::string& from, const std::string& to, bool musicOn) {
    world.find(from)->animation().playForwards("SoundAnim");
    const ObjectRef next = world.find(to);
    next->animation().playBackwards("SoundAnim");
    // A theme that has faded out still runs, so fading it in is enough to make it heard.
    if (musicOn) {
        next->audio().play();
    } else {
        next->audio().stop();
    }
}

}  // namespace pelvaro
