/*
 * Registers the service scripts under their names, and hands on the parts of the run's state that
 * some of them work with.
 */
#include "services/services.h"

#include "platform/scene/script_registry.h"
#include "progress/progress.h"
#include "services/facebook_manager.h"
#include "services/korvasin_cms.h"
#include "services/offer_wall_sample.h"
#include "services/privacy_policy_loader.h"
#include "services/video_ad_on_exit.h"

namespace pelvaro {

void registerServiceScripts(ScriptRegistry& scripts, Progress& progress, Services& services) {
    scripts.add<Input>("Input", services.input);
    // Takes the whole Services, because the plugin's replies set both ready flags and switch the
    // input.
    scripts.add<KorvasinCMS>("KorvasinCMS", services);
    scripts.add<FacebookManager>("FacebookManager", progress.player);
    scripts.add<OfferWallSample>("OfferWallSample");
    scripts.add<PrivacyPolicyLoader>("PrivacyPolicyLoader");
    scripts.add<VideoAdOnExit>("VideoAdOnExit");
}

}  // namespace pelvaro
