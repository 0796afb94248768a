/*
 * Plays clips on one object frame by frame and checks the pose, the play state and the events that
 * result. 'slide' moves x from 0 to 60 in a second of 60 frames, so x counts the frames played.
 * Clip events reach the Probe's exposed methods, which write into notes, and takeNotes empties
 * that list between phases.
 */
#include "probe.h"

namespace pelvaro {
namespace {

class Clips : public RuntimeTest {
protected:
    Clips() {
        game.load(R"(
            <object name='probe'>
              <script type='Probe'/>
              <animator flag='IsOpen' clip='slide'/>
              <animation>
                <clip name='slide' like='slide'/>
                <clip name='ring' like='slide' loop='true'/>
                <clip name='park' length='0.5'><track drives='x'>0: -7</track></clip>
                <clip name='leave' length='1'><event time='0.1' call='leave'/><event time='0.1' call='a'/></clip>
              </animation>
            </object>)",
                  R"(
            <clip name='slide'>
              <track drives='x' ease='linear'>0: 0; 1: 60</track>
              <event time='0.25' call='a'/><event time='1' call='b'/>
            </clip>
            <scene name='Next'/>)");
    }

    Animation& animation() { return object("probe").animation(); }
    float x() { return object("probe").localPosition().x; }
};

TEST_F(Clips, EndInEitherDirectionLeavingThePoseAndRewinding) {
    animation().playForwards("slide");
    game.step(59);
    EXPECT_TRUE(animation().isPlaying());
    game.step();
    EXPECT_FALSE(animation().isPlaying());
    EXPECT_EQ(x(), 60);
    EXPECT_EQ(animation().state("slide").normalizedTime, 0);
    EXPECT_EQ(takeNotes(), (Notes{"a", "b"}));

    // The state was rewound to 0, yet backwards play starts from the end: 30 frames at speed 2,
    // with the event at 1 before the one at 0.25.
    animation().playBackwards("slide", 2);
    game.step(30);
    EXPECT_FALSE(animation().isPlaying());
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(animation().state("slide").speed, -2);
    EXPECT_EQ(takeNotes(), (Notes{"b", "a"}));
}

TEST_F(Clips, AtSpeedZeroPlayForEverAndFireNothing) {
    // Both times lie on an event, and 1 is also the clip's end.
    for (const float time : {0.25F, 1.0F}) {
        animation().hold("slide", time);
        game.step(200);
        EXPECT_TRUE(animation().isPlaying("slide"));
        EXPECT_FLOAT_EQ(x(), 60 * time);
    }
    // The pose wraps -0.25 to 0.75, so x is 60 * 0.75 = 45, while the stored time stays unwrapped.
    animation().hold("ring", -0.25F);
    game.step();
    EXPECT_FLOAT_EQ(x(), 45);
    EXPECT_EQ(animation().state("ring").normalizedTime, -0.25F);
    EXPECT_EQ(takeNotes(), Notes{});
}

TEST_F(Clips, LoopsFireEachEventOnceATurn) {
    animation().play("ring");
    // Two turns and 10 frames: events at frames 15, 60, 75 and 120.
    game.step(130);
    EXPECT_EQ(takeNotes(), (Notes{"a", "b", "a", "b"}));
    EXPECT_NEAR(x(), 10, 0.01);
}

TEST_F(Clips, AnEventThatFreezesItsClipDoesNotFireAgainWhenItThaws) {
    // This replaces the Probe's own "a", so the note reads "frozen".
    probe().expose("a", [&] {
        notes.emplace_back("frozen");
        animation().state("slide").speed = 0;
    });
    animation().play("slide");
    game.step(40);
    animation().state("slide").speed = 1;
    game.step(60);
    EXPECT_EQ(takeNotes(), (Notes{"frozen", "b"}));
}

TEST_F(Clips, ShareALayerByTurnsAndTheHigherLayerWins) {
    animation().play("slide");
    game.step(10);
    animation().play("park");
    EXPECT_FALSE(animation().isPlaying("slide"));
    EXPECT_EQ(animation().state("slide").normalizedTime, 0);

    // On its own layer 'park' survives the start of 'slide' and hides it for its 30 frames; after
    // 40, 'slide' shows at x = 40.
    animation().state("park").layer = 7;
    animation().play("slide");
    game.step(20);
    EXPECT_EQ(x(), -7);
    game.step(20);
    EXPECT_NEAR(x(), 40, 0.01);
}

TEST_F(Clips, StoppedOnesKeepTheirLastPoseAndAreNotSampled) {
    animation().play("slide");
    game.step(10);
    animation().stop();
    // Sampled, this would put x at 54.
    animation().state("slide").normalizedTime = 0.9F;
    animation().sample();
    game.step(5);
    EXPECT_NEAR(x(), 10, 0.01);
}

TEST_F(Clips, AnEventMayLoadASceneWhichWaitsForTheEndOfTheFrame) {
    probe().expose("leave", [&] { game.world().loadScene("Next"); });
    animation().play("leave");
    game.step(20);
    // "a" shares its instant with the load and still arrives, so the probe outlives that frame's
    // events.
    EXPECT_EQ(takeNotes(), Notes{"a"});
    EXPECT_EQ(game.world().sceneName(), "Next");
}

TEST_F(Clips, TheAnimatorTurnsBackFromWhereItIs) {
    object("probe").animator().setBool("IsOpen", true);
    game.step(10);
    object("probe").animator().setBool("IsOpen", false);
    game.step(4);
    // Ten frames on and four back; starting from the clip's end would give 56.
    EXPECT_NEAR(x(), 6, 0.01);
}

TEST_F(Clips, AMissingOneIsReportedOnceAndStopsNothing) {
    animation().play("slide");
    animation().playForwards("absent");
    animation().play("absent");
    EXPECT_TRUE(animation().isPlaying("slide"));
    EXPECT_EQ(game.takeFaults(), Notes{R"("probe" has no clip "absent")"});
}

}  // namespace
}  // namespace pelvaro
