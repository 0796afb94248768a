/*
 * Makes three scripts available by name, and gives two of them the language from the shared
 * progress and the parser its question bags as well.
 */
#include "progress/scripts.h"

#include "content/arabian_script.h"
#include "content/xml_parser.h"
#include "platform/scene/script_registry.h"
#include "progress/loading_indicator.h"
#include "progress/progress.h"

namespace pelvaro {

void registerProgressScripts(ScriptRegistry& scripts, Progress& progress) {
    scripts.add<ArabianScript>("ArabianScript", progress.language);
    scripts.add<XMLParser>("XMLParser", progress.language, progress.bags);
    scripts.add<LoadingStart>("LoadingStart");
}

}  // namespace pelvaro
