/*
 * Gives objects of the scene small handlers that clips call by name, and adds one script that
 * advances particles by real time while the game's clock stands still.
 */
#include "match/scene_scripts.h"

#include "platform/runtime.h"

namespace pelvaro {

flipkartica::flipkartica(Object& object) : Script(object) {
    expose("flipKartice", [this] {
        for (const char* line : {"KRAJ kartica/winnerName", "KRAJ kartica/winnertext"}) {
            world().find(line)->renderer().enabled = false;
        }
        for (const char* prompt : {"pickReward", "shareFace"})
            world().find(prompt)->renderer().enabled = true;
    });
}

skriptaPartikli::skriptaPartikli(Object& object) : Script(object) {
    expose("pustiPartikle", [&object] { object.child("newLevelParticle")->particles().play(); });
}

tutorialanim::tutorialanim(Object& object) : Script(object) {
    expose("loop", [&object] {
        Animation& animation = object.animation();
        // The event can also fire while the clip runs backwards to take the hint away. Its speed
        // is negative then, and the loop must not start.
        if (animation.state("Tutorial pojavljuje").speed > 0) animation.play("Tutorial Animation Loop");
    });
}

zastavaIdle::zastavaIdle(Object& object) : Script(object) {
    expose("PustiZastavu", [&object] {
        object.animation().stop();
        object.animation().play("Zastava idle");
    });
}

void ParticleSystemTimeScaleZero::onCreate() { lastInterval = world().realTime(); }

void ParticleSystemTimeScaleZero::onFrame() {
    const float deltaTime = world().realTime() - lastInterval;
    // Updated on every frame, frozen or not. Otherwise the first frame at time scale 0 would
    // simulate all the time since the last freeze: after 20 seconds of play, 20 seconds at once
    // instead of one frame.
    lastInterval = world().realTime();
    if (world().timeScale != 0) return;
    object().particles().simulate(deltaTime);
    object().particles().play();
}

}  // namespace pelvaro
