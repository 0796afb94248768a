/*
 * Checks small scripts that react to clips or to the screen: the popups' idle script, the frame
 * rate label and the drag threshold. Popup tests start a clip in one direction, send the messages
 * its events would send, and look at where the popup's holder ends up. The other test builds its
 * scene after setting the screen density and reads the results from the components.
 */
#include <gtest/gtest.h>

#include "menu/clip_scripts.h"
#include "menu/screen_scripts.h"
#include "platform/ui/controls.h"
#include "support/bare_scene.h"
#include "support/test_world.h"

namespace pelvaro {
namespace {

using namespace bare;

class ClipScripts : public testing::Test, public TestWorld {
protected:
    ClipScripts() {
        scripts.add<IdleCica>("IdleCica");
        scripts.add<HUDFPS>("HUDFPS");
        scripts.add<EventTest>("EventTest");
    }

    // The shop's cart and the energy popup, each on a holder of its own.
    void loadPopups(const std::string& scene) {
        // Both popups carry the same script and clips, so a difference in behaviour can come only
        // from their object names.
        const std::string popup = "<script type='IdleCica'/>" + clips({"Inapp Dolazi", "Inapp Idle"});
        load(object("cart", object("Inapp kolca", popup)) + object("gauge", object("Energija popup", popup)) +
                 object("fillEnergyHolder") + object("saloni kolica3", clips({"zavesa spusta"})),
             "", scene);
    }
    // As the clip's event does, once the clip plays that way.
    void arrive(std::string_view popup, bool forwards) {
        // The messages say nothing about direction, so the clip must already be running the right
        // way when they are sent.
        Animation& clip = world().find(popup)->animation();
        forwards ? clip.playForwards("Inapp Dolazi") : clip.playBackwards("Inapp Dolazi");
        world().find(popup)->sendMessage("Otvaranje");
        world().find(popup)->sendMessage("PlayAnim");
    }
    Vec3 holderOf(std::string_view popup) { return world().find(popup)->parent()->position(); }
};

TEST_F(ClipScripts, PopupsAreFetchedToTheirSceneAndOnlyTheShopIdles) {
    const Vec3 away{180.21687F, 197.349F, -13.82921F};
    // The two scenes' places differ only in z.
    for (const auto& [scene, there] : {std::pair{"Menu", Vec3(76.96434F, 198.6888F, -13.82921F)},
                                       std::pair{"Play", Vec3(76.96434F, 198.6888F, -38.63802F)}}) {
        loadPopups(scene);
        arrive("Energija popup", true);
        EXPECT_EQ(holderOf("Energija popup"), there) << scene;
        EXPECT_EQ(world().find("fillEnergyHolder")->localScale(), Vec3(0)) << "the energy popups hide it too";
        EXPECT_FALSE(world().find("Energija popup")->animation().isPlaying("Inapp Idle"));

        arrive("Inapp kolca", true);
        EXPECT_TRUE(world().find("Inapp kolca")->animation().isPlaying("Inapp Idle"));
        // The curtain starts a moment after the cart arrives, so it is checked only after a short
        // wait.
        stepSeconds(0.15F);
        EXPECT_TRUE(world().find("saloni kolica3")->animation().isPlaying("zavesa spusta"));

        arrive("Inapp kolca", false);
        EXPECT_EQ(holderOf("Inapp kolca"), away) << scene;
        // The clip still has its forward start from above. This message alone has to send the
        // holder away.
        world().find("Energija popup")->sendMessage("Zatvaranje");
        EXPECT_EQ(holderOf("Energija popup"), away) << scene;
    }
}

TEST_F(ClipScripts, TheFrameRateAndTheDragThresholdFollowTheScreen) {
    // Set before the scene is loaded, so that the scripts find it from their first frame.
    device.dotsPerInch = 320;
    load(object("events", "<eventSystem/><script type='EventTest'/>") +
         object("rate", kText + "<script type='HUDFPS'/>"));
    step();
    EXPECT_EQ(world().find("events")->tryGet<EventSystem>()->dragThreshold, 62);

    TextMesh& rate = world().find("rate")->text();
    EXPECT_EQ(rate.fontSize, 54);  // a twentieth of the screen
    stepSeconds(0.5F);
    EXPECT_EQ(rate.text, "60.00 FPS");
    EXPECT_EQ(rate.color, Color(0, 1, 0, 1));
}

}  // namespace
}  // namespace pelvaro
