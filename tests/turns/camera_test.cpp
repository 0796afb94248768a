/*
 * Drives a CameraScript through a small world and checks how it turns its rig. The fixture loads
 * the objects that the rig follows or looks at, and each test then sends commands or drags and
 * steps the world before it reads the angles. The step counts are part of what is checked, because
 * turning takes time.
 */
#include "services/input.h"
#include "support/test_world.h"
#include "turns/camera_script.h"

namespace pelvaro {
namespace {

class MatchCamera : public testing::Test {
protected:
    MatchCamera() {
        test.scripts.add<Input>("Input", input);
        test.scripts.add<CameraScript>("CameraScript", input);
        test.scripts.add<FollowScript>("FollowScript");
        test.load(R"(<object name="input"><script type="Input"/></object>
            <object name="Intro"><animation play="true"><clip name="zoom" length="99"/></animation></object>
            <object name="Nosi animaciju Putanje"><object name="vehicle" at="0 0 5"/></object>
            <object name="Kraj" at="5 0 0"/>
            <object name="helper"><script type="FollowScript"/></object>
            <object name="nothing"/>
            <object name="par1">
                <script type="CameraScript" follow="helper" zoomToWhere="nothing"/><object name="dolly"/>
            </object>)");
        rig = test.world().find("par1");
        test.step();
    }

    CameraScript& camera() const { return *rig->tryGet<CameraScript>(); }
    // The press gets a step of its own, so that the move in the next step is a drag from a known
    // point. The release is not stepped, so the caller's next step is the first with the pointer
    // up.
    void fling(Vec2 way) {
        test.world().input().pressPointer({900, 500});
        test.step();
        test.world().input().movePointer(Vec2(900, 500) + way);
        test.step();
        test.world().input().releasePointer();
    }

    InputShim input;
    TestWorld test;
    ObjectRef rig;
};

TEST_F(MatchCamera, GlidesToTheFinishAndBackToTheHuman) {
    camera().LookAtEnd();
    test.step(120);
    // The finish lies along x from the rig, hence 90 degrees; the vehicle lies along z, hence 0
    // further down.
    EXPECT_NEAR(rig->eulerAngles().y, 90, 0.1);
    EXPECT_NEAR(rig->child(0)->localPosition().z, 9.62, 0.01);
    camera().FollowPlayerYes();
    test.step(120);
    EXPECT_NEAR(rig->eulerAngles().y, 0, 0.1);
}

TEST_F(MatchCamera, ADragTurnsItOnWithInertiaWithinItsPitchLimit) {
    camera().FollowPlayerNo();
    fling({-100, 0});
    EXPECT_NEAR(rig->eulerAngles().y, 355, 0.01);
    // The drag of 100 turned the rig by 5 degrees, and the first step after the release adds nine
    // tenths of that: 355 - 4.5 = 350.5.
    test.step();
    EXPECT_NEAR(rig->eulerAngles().y, 350.5, 0.01);

    // At 70 the drag that would add 5 degrees changes nothing, and the opposite drag then takes
    // off its full 5.
    rig->setEulerAngles({70, 0, 0});
    fling({0, 100});
    EXPECT_NEAR(rig->eulerAngles().x, 70, 0.01);
    test.step();
    fling({0, -100});
    EXPECT_NEAR(rig->eulerAngles().x, 65, 0.01);
}

}  // namespace
}  // namespace pelvaro
