/*
 * Checks the trigger contacts of a moving body, picking through a camera, and the camera's mapping
 * between screen and world. Contacts are found as a frame runs, so a step follows each new
 * position; picks and mappings answer at once.
 */
#include "probe.h"

namespace pelvaro {
namespace {

using Colliders = RuntimeTest;

TEST_F(Colliders, ATriggerFiresOnceForEachTrueEntry) {
    game.load(R"(
        <object name='probe'><script type='Probe'/><body longestStep='5' slack='0.5'/></object>
        <object name='far' at='3 0'><collider trigger='true' radius='0.1'/></object>
        <object name='near' at='2 0'><collider trigger='true' size='0.2'/></object>
        <object name='beyond' at='20 0'><collider trigger='true' radius='1'/></object>)");
    // The legs form one journey, each starting where the last ended. 'far' spans 2.9 to 3.1:
    // stepping back to 2.8 stays within the slack of 0.5 and does not count as leaving, while 4
    // does. Moves longer than 5 meet nothing on the way, but landing inside a trigger counts.
    const struct {
        const char* what;
        std::vector<float> way;
        Notes contacts;
    } legs[] = {
        {"a fast step jumps nothing, and meets things in order", {0, 3.05F}, {"near", "far"}},
        {"halted, and resumed from a little way back", {3.05F, 2.8F, 2.95F, 3.2F}, {}},
        {"gone and come back", {4, 3}, {"far"}},
        {"put elsewhere", {40, 0}, {}},
        {"put into one", {20}, {"beyond"}},
    };
    for (const auto& leg : legs) {
        for (const float x : leg.way) {
            object("probe").setPosition({x, 0, 0});
            game.step();
        }
        EXPECT_EQ(takeNotes(), leg.contacts) << leg.what;
    }
}

TEST_F(Colliders, APickTakesTheNearestThatIsThereToTap) {
    // At 100 pixels a unit from the centre (960, 540), the button lies at (1260, 640). The objects
    // in front of it at z -1 are each ruled out for one reason, so a broken rule shows up as that
    // object's name.
    const Camera& camera = game.load(R"(
        <object name='camera' at='77 197 -60'><camera size='5.4'/></object>
        <object name='backdrop' at='77 197 5'><collider size='100 100'/></object>
        <object at='80 198'>
          <object name='button'><collider size='2 1'/></object>
          <object name='off' at='0 0 -1'><collider enabled='false'/></object>
          <object name='inactive' at='0 0 -1' active='false'><collider/></object>
          <object name='faded' at='0 0 -1' opacity='0'><collider/></object>
          <object name='shrunk' at='0 0 -1' scale='0'><collider/></object>
          <object name='trigger' at='0 0 -1'><collider trigger='true'/></object>
          <object name='on the globe' at='0 0 -1' layer='globe'><collider/></object>
          <object at='5 0 -1'><mask size='1 1'/><object name='masked' at='-5 0'><collider/></object></object>
        </object>)")
                               .find("camera")
                               ->camera();
    EXPECT_EQ(camera.pick({1260, 640})->name(), "button");
    // Five pixels past the button's edge at 1360. The backdrop is 65 units from the camera, beyond
    // the limit of 60 in the next call.
    EXPECT_EQ(camera.pick({1365, 640})->name(), "backdrop");
    EXPECT_FALSE(camera.pick({1365, 640}, 60));
    EXPECT_FALSE(camera.pick({-5, 640}));
}

TEST_F(Colliders, ScreenAndWorldAgreeThroughATurnedPerspectiveCamera) {
    game.load(
        "<object name='camera' at='1 2 3' turn='20 130 5'><camera fov='35' shift='0.3 -0.2'/></object>");
    const Camera& camera = object("camera").camera();
    // A point that cannot be mapped becomes (0, 0), far enough from the target to fail.
    const Vec2 seen = camera.worldToScreen(camera.screenToWorld({300, 900}, 30)).value_or(Vec2(0));
    EXPECT_LT(glm::distance(seen, Vec2(300, 900)), 0.1F);
    EXPECT_LT(glm::distance(object("camera").eulerAngles(), Vec3(20, 130, 5)), 0.01F);
}

}  // namespace
}  // namespace pelvaro
