/*
 * Registers the script classes of the match under their names and hands over the shared objects
 * that some of their constructors need, such as the race state and the input.
 */
#include "match/scripts.h"

#include "match/manager.h"
#include "match/scene_scripts.h"
#include "platform/runtime.h"
#include "services/services.h"
#include "turns/camera_script.h"
#include "turns/slot_machine.h"

namespace pelvaro {

void registerMatchScripts(ScriptRegistry& scripts, Progress& progress, Services& services, RaceState& race) {
    scripts.add<AuticScript>("AuticScript", race, progress.switches);
    scripts.add<KolcaScript>("KolcaScript");
    scripts.add<CameraScript>("CameraScript", services.input);
    scripts.add<FollowScript>("FollowScript");
    scripts.add<WheelScript>("WheelScript", race);

    // The arguments after the name have to follow the order in Manager's constructor, where they
    // come after the object and its settings.
    scripts.add<Manager>("Manager", progress, race, services.input);
    scripts.add<flipkartica>("flipkartica");
    scripts.add<skriptaPartikli>("skriptaPartikli");
    scripts.add<tutorialanim>("tutorialanim");
    scripts.add<zastavaIdle>("zastavaIdle");
    scripts.add<ParticleSystemTimeScaleZero>("ParticleSystemTimeScaleZero");
    scripts.add<CameraJava>("CameraJava");
}

}  // namespace pelvaro
