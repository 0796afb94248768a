/*
 * Registers the menu's scripts, each class under a text name, and passes along the shared objects
 * that some of them need. Progress, input and history come from the caller.
 */
#include "menu/scripts.h"

#include "menu/clip_scripts.h"
#include "menu/jezici_animacije.h"
#include "menu/load_menu.h"
#include "menu/menu_script.h"
#include "menu/screen_scripts.h"
#include "platform/scene/script_registry.h"

namespace pelvaro {

void registerMenuScripts(ScriptRegistry& scripts, Progress& progress, InputShim& input,
                         MenuHistory& history) {
    // The name is a text of its own, so renaming a class does not rename its script.
    scripts.add<JeziciAnimacije>("JeziciAnimacije", progress, input);
    scripts.add<LoadMenu>("LoadMenu", progress, history);
    scripts.add<MenuScript>("MenuScript", progress, input, history);

    scripts.add<CallAnimation>("CallAnimation");
    scripts.add<CallAnimationPticica>("CallAnimationPticica");
    scripts.add<IdleCica>("IdleCica");
    // This one is handed just the switches, not the whole progress.
    scripts.add<KarakterAnimacije>("KarakterAnimacije", progress.switches);
    scripts.add<PoklonAnimation>("PoklonAnimation");
    scripts.add<ProfilMover>("ProfilMover");
    scripts.add<PustiSplash>("PustiSplash");
    scripts.add<EventTest>("EventTest");
    scripts.add<HUDFPS>("HUDFPS");

    // These two have no behaviour: on an object, they only mark it.
    scripts.add<Script>("Atmosfera");
    scripts.add<Script>("NovaCAmera");
}

}  // namespace pelvaro
