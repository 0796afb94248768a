#include "services/services.h"

#include "platform/scene/script_registry.h"
#include "progress/progress.h"
#include "services/korvasin_cms.h"

namespace pelvaro {

void registerServiceScripts(ScriptRegistry& scripts, Progress& /*progress*/, Services& services) {
    scripts.add<Input>("Input", services.input);
    scripts.add<KorvasinCMS>("KorvasinCMS", services);
}

}  // namespace pelvaro
