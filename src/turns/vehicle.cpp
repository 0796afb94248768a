/*
 * Turns a vehicle's contacts with the triggers along the route into music, pick-ups, junctions,
 * changes of vehicle and the finish. onTriggerContact goes by the trigger's name and reports to
 * the Main Camera object; the music kept in race_ follows the human alone. A change of vehicle
 * runs through two scripts: AuticScript records the new type and plays the clip on its model, and
 * KolcaScript, on that model, reads the type back to swap the mesh. KolcaScript looks up its
 * vehicle in onStart, so setCar and ChangeMesh have no effect before that.
 */
#include "turns/vehicle.h"

#include <utility>

#include "platform/runtime.h"
#include "progress/sounds.h"
#include "turns/race_state.h"
#include "turns/route.h"
#include "turns/stage/engine_sounds.h"
#include "turns/stage/themes.h"

namespace pelvaro {
namespace {

constexpr const char* kChangeClip = "Promena Vozila";
constexpr int kChangeLayer = 7;
constexpr const char* kMenuTheme = "menuMusic";

struct Region {
    std::string_view trigger;
    const char* theme;
};
// In the order of the route.
constexpr std::array<Region, 5> kRegions{{
    {"JAmerika", "JAmerikaTheme"},
    {"Azija", "AzijaTheme"},
    {"Evropa", "EvropaTheme"},
    {"Afrika", "AfrikaTheme"},
    {"SAmerika11", "SAmerikaTheme2"},
}};

}  // namespace

AuticScript::AuticScript(Object& object, const ScriptSettings& settings, RaceState& race,
                         const Switches& switches)
    : Script(object),
      race_(race),
      switches_(switches),
      bodies_{{kCar, settings.mesh("auto")},
              {kPlane, settings.mesh("avion")},
              {"Voz", settings.mesh("voz")},
              {"Brodic", settings.mesh("brod")}} {}

void AuticScript::onTriggerContact(Object& trigger) {
    const std::string& name = trigger.name();
    const bool human = player() == kHuman;
    if (human) enterRegion(name);
    if (name == "Kompas 3d") tellController(human ? "KompasPickUp" : "KompasDisapear", ObjectRef(trigger));
    if (name == "Zeton 3d") tellController(human ? "ZetonPickUp" : "ZetonDisapear", ObjectRef(trigger));
    if (name == "Kraj" && world().sceneName() == "Play") finish();
    if (name == "Casino" && human) passCasino();
    if (contains(name, "Precica")) passJunction(name);
    // The keys of bodies_ are also the names of the triggers, so the type in what is one that
    // body() can look up; at() throws for any other.
    if (bodies_.contains(name)) changeInto(name);
}

void AuticScript::whatSet() {
    // A match that is left early, or lost, may end in any region.
    changeTheme(world(), std::exchange(race_.whatmusic, kMenuTheme), kMenuTheme, switches_.musicOn);
}

// The opponents' carriers have their numbers in their names.
int AuticScript::player() const {
    const std::string& carrier = object().parent()->name();
    // Counts down to 2 and returns one less: a carrier with a 3 in its name gives 2, and callers
    // that need the number add the one again. A name without such a number is the human's.
    for (int number = kPlayers; number > 1; --number) {
        if (contains(carrier, std::to_string(number))) return number - 1;
    }
    return kHuman;
}

ObjectRef AuticScript::model() const { return object().child(0)->child(0); }

void AuticScript::tellController(const char* method, const MessageArgument& argument) const {
    world().find("Main Camera")->sendMessage(method, argument);
}

// The theme that fades out is the one that plays, whichever region it belongs to.
void AuticScript::enterRegion(const std::string& region) {
    for (const auto& [trigger, theme] : kRegions) {
        if (trigger != region) continue;
        // exchange hands over the theme that was playing and records the new one in the same step,
        // so the next region knows what to fade out.
        changeTheme(world(), std::exchange(race_.whatmusic, theme), theme, switches_.musicOn);
    }
}

void AuticScript::finish() {
    model()->animation().play(kFinishClip);
    if (player() == kHuman) fadeEnginesOut(world(), kPlane);
    // The human finishes as "auto1"; an opponent for whom player() gives 2 finishes as "player3".
    tellController("TheEnd", player() == kHuman ? "auto1" : "player" + std::to_string(player() + 1));
    callAfter(1, "StopSound", [this] { stopEngines(world(), kPlane); });
}

// The casino stays shut the first time that it is ever passed.
void AuticScript::passCasino() const {
    Preferences& preferences = world().preferences();
    // The presence of the key decides, not the 0 stored under it.
    if (preferences.has("kazino")) {
        tellController("CasinoTriggered");
    } else {
        preferences.setInt("kazino", 0);
    }
}

void AuticScript::passJunction(const std::string& trigger) const {
    if (auto* keeper = world().find("Main Camera")->tryGet<JunctionKeeper>()) {
        keeper->Precica(trigger, player() + 1);
    }
}

void AuticScript::changeInto(const std::string& type) {
    if (player() == kHuman) {
        // This call and the fade both ask about the old type, so what must not change until they
        // are done. The new engine then comes in at the pace of the old one.
        const std::string pace = soundingPace(world(), what);
        fadeEnginesOut(world(), what);
        if (switches_.soundOn) {
            fadeEngineIn(world(), type + pace);
            world().find("PlayDugme")->audio().play();
        }
    }
    // Must be set before the clip runs, because ChangeMesh reads it through GetCurrentState.
    what = type;
    model()->animation().play(kChangeClip);
}

KolcaScript::KolcaScript(Object& object) : Script(object) {
    expose("ChangeMesh", [this] { ChangeMesh(); });
}

void KolcaScript::onStart() {
    // The way back up from model(), which goes down two first children.
    autoParent = object().parent()->parent()->tryGet<AuticScript>();
    if (autoParent == nullptr) world().log().fault(inQuotes(object().name()) + " is the model of no vehicle");
    object().animation().state(kChangeClip).layer = kChangeLayer;
}

// Changes the mesh alone; the recorded type goes back to the car through setWhat.
void KolcaScript::setCar() const {
    if (autoParent != nullptr) object().renderer().mesh = autoParent->body(kCar);
}

void KolcaScript::ChangeMesh() const {
    if (autoParent == nullptr) return;
    const std::string& type = autoParent->GetCurrentState();
    object().renderer().mesh = autoParent->body(type);
    // The clip is named after the type, so a "Voz" plays "Voz Move".
    object().animation().play(type + " Move");
}

}  // namespace pelvaro
