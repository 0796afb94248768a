#include "menu/clip_scripts.h"

#include "platform/runtime.h"
#include "progress/sounds.h"

namespace pelvaro {
namespace {

// Where a panel's parent stands in the world.
struct PanelPlaces {
    Vec3 inMenu;
    Vec3 inMatch;
    Vec3 away;
};

constexpr PanelPlaces kShopPlaces{{76.96434F, 198.6888F, -13.82921F},
                                  {76.96434F, 198.6888F, -38.63802F},
                                  {180.21687F, 197.349F, -13.82921F}};
constexpr PanelPlaces kProfilePlaces{
    {77.21687F, 197.349F, -9.828873F}, {77.21687F, 197.349F, -44.00252F}, {180.21687F, 197.349F, -9.828873F}};

bool isInMenu(const Object& object) { return object.world().sceneName() == "Menu"; }

bool playsForwards(Object& object, std::string_view clip) { return object.animation().state(clip).speed > 0; }

void fetch(const Object& panel, const PanelPlaces& places) {
    panel.parent()->setPosition(isInMenu(panel) ? places.inMenu : places.inMatch);
}

bool isOut(World& world, std::string_view holder, const PanelPlaces& places) {
    const ObjectRef panel = world.tryFind(holder);
    return panel && glm::distance(panel->position(), places.away) > 1;
}

// Its animator fades it from wherever the fade has got to, so that asking twice changes nothing.
void standAside(World& world, std::string_view name, bool aside) {
    if (const ObjectRef stand = world.tryFind(name)) stand->animator().setBool("aside", aside);
}

// The seller stands where the mascot does, so the mascot steps aside while the shop is open. The match's
// loading ring is drawn above everything, so it steps aside while either panel is out; one panel may close
// after the other has come, as the profile does on its way to the shop.
void makeRoomForPanels(World& world) {
    const bool shopOut = isOut(world, "shop holder", kShopPlaces);
    standAside(world, "mascot stand", shopOut);
    standAside(world, "loading stand", shopOut || isOut(world, "profile holder", kProfilePlaces));
}

void playSoundIfThere(World& world, std::string_view name) {
    if (const ObjectRef sound = world.tryFind(name)) sound->audio().play();
}

}  // namespace

CallAnimation::CallAnimation(Object& object) : Script(object) {
    expose("PlayNextAnim", [&object] {
        if (playsForwards(object, "Inapp pojavljuje")) object.animation().play("Inapp Idle");
    });
}

CallAnimationPticica::CallAnimationPticica(Object& object) : Script(object) {
    const auto sleep = [&object] { object.animation().play("Pticica spava"); };
    expose("Spava", sleep);
    expose("PlayNextAnim", [this, sleep] { callAfter(1, "Spava", sleep); });
}

IdleCica::IdleCica(Object& object) : Script(object) {
    expose("Otvaranje", [this] { Otvaranje(); });
    expose("Zatvaranje", [this] { Zatvaranje(); });
    expose("PlayAnim", [this] { PlayAnim(); });
}

void IdleCica::Otvaranje() {
    if (!playsForwards(object(), "Inapp Dolazi")) return Zatvaranje();
    if (const ObjectRef fill = world().tryFind("fillEnergyHolder")) fill->setLocalScale(Vec3(0));
    fetch(object(), kShopPlaces);
    makeRoomForPanels(world());
}

void IdleCica::Zatvaranje() {
    object().parent()->setPosition(kShopPlaces.away);
    makeRoomForPanels(world());
}

void IdleCica::PlayAnim() {
    const bool isEnergyPopup = contains(object().name(), "nergi");
    if (isEnergyPopup || !playsForwards(object(), "Inapp Dolazi")) return;
    object().animation().play("Inapp Idle");
    start(saloniAnim());
}

// The curtain was held half-way through its clip, where it is down.
Sequence IdleCica::saloniAnim() {
    co_await seconds(0.1);
    if (const ObjectRef curtain = world().tryFind("saloni kolica3")) {
        curtain->animation().playFrom("zavesa spusta", 0.5F, 1);
    }
}

ProfilMover::ProfilMover(Object& object) : Script(object) {
    expose("Otvaranje", [&object] {
        fetch(object, kProfilePlaces);
        makeRoomForPanels(object.world());
    });
    expose("Zatvaranje", [&object] {
        object.parent()->setPosition(kProfilePlaces.away);
        makeRoomForPanels(object.world());
    });
}

KarakterAnimacije::KarakterAnimacije(Object& object, const Switches& switches)
    : Script(object), switches_(switches) {
    expose("PlayIdle", [this] { play("Karakter idle 1"); });
    expose("PlayAchivementsIdle", [this] {
        play("Karakter achievements idle");
        if (switches_.soundOn) playSoundIfThere(world(), "KarakterRazmislja");
    });
    expose("PlayOptionsIdle", [this] {
        play("Karakter options facebook");
        if (switches_.soundOn) start("FaceWithDeley", FaceWithDeley());
    });
    expose("stopHm", [this] { stop("FaceWithDeley"); });
    expose("banerIdle", [&object] {
        if (playsForwards(object, "Dolaze kolica")) object.animation().play("Baner idle");
    });
}

void KarakterAnimacije::play(std::string_view clip) {
    if (const ObjectRef mascot = world().tryFind("Karakter telo")) mascot->animation().play(clip);
}

// It hums on the options screen, which is also where sounds are switched off.
Sequence KarakterAnimacije::FaceWithDeley() {
    while (true) {
        if (switches_.soundOn) playSoundIfThere(world(), "KarakterPlayDugme");
        co_await seconds(3);
    }
}

PoklonAnimation::PoklonAnimation(Object& object, const ScriptSettings& settings) : Script(object) {
    expose("SwitchMesh",
           [&object, switcher = settings.mesh("switcher")] { object.renderer().mesh = switcher; });
}

PustiSplash::PustiSplash(Object& object) : Script(object) {
    expose("pusti", [this] { pusti(); });
}

void PustiSplash::pusti() {
    ParticleSystem& sparkle = object().child(0)->particles();
    const bool inMenu = isInMenu(object());
    if (!playsForwards(object(), inMenu ? "Ikona animacija izlazi" : "ikona animacija izlazi u igri")) {
        return sparkle.stop();
    }
    sparkle.play();
    if (inMenu) return;
    object().animation().stop();
    object().animation().play("ikona animacija idle igri");
}

}  // namespace pelvaro
